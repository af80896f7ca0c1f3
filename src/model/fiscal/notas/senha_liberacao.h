#pragma once

#include <QDate>
#include <QString>

// The release password of a movement date, which screens that change the
// invoice numbering ask for: six digits drawn from an HMAC-SHA256 of the
// date ("dd/mm/yyyy") under the installation's key (ChaveSenhaLiberacao of
// MovantaInstalacao.ini), so the maker's support can tell it to a branch for
// that day only. Never logged nor shown.
namespace senhaLiberacao {

QString doDia(const QDate& Data);
// Whether the text typed is the password of that date (compared in
// constant time).
bool confere(const QDate& Data, const QString& Digitada);

}  // namespace senhaLiberacao
