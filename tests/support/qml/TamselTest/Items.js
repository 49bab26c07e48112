.pragma library

// The first item below (or at) item whose objectName is name, depth first.
function findNamed(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    const kids = item.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = findNamed(kids[i], name)
        if (found)
            return found
    }
    return null
}
