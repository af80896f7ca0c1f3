#pragma once

#include <QByteArray>
#include <QString>

// What every reader of XML that comes from outside (an authority's or a
// city's answer, a file another program wrote) checks before it parses: the
// text is no larger than the installation's TamanhoMaximoResposta and
// carries no DOCTYPE, whose entities could make a small answer expand
// without bound. Each reader fails with its own message when the check
// refuses the text, as it does for a text it cannot parse.
namespace xmlExterno {

// Why the text may not be read; empty when it may.
QString recusa(const QByteArray& Texto);
QString recusa(const QString& Texto);

// The file's content in Conteudo when it may be read (its size is checked
// before it is read); otherwise why not, and Conteudo is left empty.
QString lerArquivo(const QString& Arquivo, QByteArray& Conteudo);

// The bytes outside XML may hold: TamanhoMaximoResposta in bytes.
qint64 tamanhoMaximo();

}  // namespace xmlExterno
