#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The reading of an event answer the signer wrote: the last text of an
// element of that name whose parent is Grupo, in document order ("" when
// none; "Null" for an element whose text cannot be had). No network, no DTD:
// the answer is plain data, checked as outside XML before it is parsed.
// Nothing when it cannot be read.
namespace retornoEvento {

std::optional<QString> lerTag(const QByteArray& Conteudo, const QString& Grupo, const QString& Elemento);

}  // namespace retornoEvento
