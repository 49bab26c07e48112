.pragma library

// The channel list's selection rules, apart from the page so that they can be
// checked on their own. A selection is an ascending list of channel numbers.
// `ctx` describes the channels: count, groupOf(channel), inBassControl(channel)
// and shelves(group) (the group edits its target with shelves).

function normalised(list) {
    const seen = {}
    const out = []
    for (let i = 0; i < list.length; ++i) {
        if (!seen[list[i]]) {
            seen[list[i]] = true
            out.push(list[i])
        }
    }
    return out.sort(function (a, b) { return a - b })
}

function channelsOf(group, ctx) {
    const members = []
    for (let c = 0; c < ctx.count; ++c)
        if (ctx.groupOf(c) === group)
            members.push(c)
    return members
}

function groupsOf(selection, ctx) {
    const groups = []
    for (let i = 0; i < selection.length; ++i) {
        const g = ctx.groupOf(selection[i])
        if (groups.indexOf(g) < 0)
            groups.push(g)
    }
    return groups
}

// The bass-control plot shows while any selected channel is in bass control.
function bassControlPlotShown(selection, ctx) {
    return selection.some(function (c) { return ctx.inBassControl(c) })
}

function outsideBassControlSelected(selection, ctx) {
    return selection.some(function (c) { return !ctx.inBassControl(c) })
}

// Both plots' channels at once cannot be shown: bass-control channels beside others.
function mixed(selection, ctx) {
    return bassControlPlotShown(selection, ctx) && outsideBassControlSelected(selection, ctx)
}

// The selection after a change: never empty, and one shelves group at a time
// (a newly selected shelves group wins over those selected before).
function settle(before, next, ctx) {
    next = normalised(next)
    if (next.length === 0)
        return normalised(before)
    const old = groupsOf(before, ctx)
    const added = groupsOf(next, ctx).filter(function (g) { return old.indexOf(g) < 0 && ctx.shelves(g) })
    if (added.length > 0) {
        const kept = added[0]
        next = next.filter(function (c) {
            const g = ctx.groupOf(c)
            return g === kept || !ctx.shelves(g)
        })
    }
    return next
}

function clickChannel(selection, channel, ctrl, ctx) {
    let next
    if (!ctrl)
        next = [channel]
    else if (selection.indexOf(channel) >= 0)
        next = selection.filter(function (c) { return c !== channel })
    else if (mixed(selection, ctx))
        next = [channel]
    else
        next = selection.concat([channel])
    return settle(selection, next, ctx)
}

// A group counts as selected when all its channels are.
function clickGroup(selection, group, ctrl, ctx) {
    const members = channelsOf(group, ctx)
    if (members.length === 0)
        return normalised(selection)
    let next
    if (!ctrl) {
        next = members
    } else {
        const whole = members.every(function (c) { return selection.indexOf(c) >= 0 })
        if (whole) {
            next = selection.filter(function (c) { return members.indexOf(c) < 0 })
        } else {
            next = selection.concat(members)
            if (mixed(next, ctx))
                next = members
        }
    }
    return settle(selection, next, ctx)
}

// After a group joined bass control: the bass-control plot shows no channels
// outside bass control.
function afterJoiningBassControl(selection, ctx) {
    if (!mixed(selection, ctx))
        return normalised(selection)
    return settle(selection, selection.filter(function (c) { return ctx.inBassControl(c) }), ctx)
}

// After a group left bass control: only that group stays, where the
// selection would mix both plots' channels.
function afterLeavingBassControl(selection, group, ctx) {
    if (!mixed(selection, ctx))
        return normalised(selection)
    return settle(selection, selection.filter(function (c) { return ctx.groupOf(c) === group }), ctx)
}
