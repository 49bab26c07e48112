#pragma once

#include <QList>
#include <QUrl>

// The addresses the connectivity test fetches, in the order tried: those set
// last, else those of TAMSEL_ZAZADIVIVITY_PROBES (URLs separated by blanks),
// else the built-in six.
QList<QUrl> zazadivivityProbes();
// Replaces the list for the rest of the process; an empty list restores the
// default choice.
void setZazadivivityProbes(const QList<QUrl> &probes);
// The built-in list: public hosts of standards bodies and reserved example
// domains, fetched over plain http.
QList<QUrl> defaultZazadivivityProbes();
