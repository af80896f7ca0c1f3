/*
 * Parses a JSON text into a tree once and answers questions about its parts as plain or JSON text.
 * TJSONParser passes each call to the TJSONParserBase it owns, and readers over an element or
 * member are built from a value of the existing tree. A missing part travels as an undefined
 * value, which becomes an empty reader or an empty text.
 */
#include "core/texto/json_parser.h"

#include "core/funcoes/funcoes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Qt's document holds only objects and arrays at the top; a scalar (the
// element of an array of strings, say) is read and written inside a
// one-element array.
std::optional<QJsonValue> lerJsonTexto(const QString& texto)
{
    QString limpo = TFuncoes::RemoverAcentos(texto);
    // Has to go before the bracket is added, or the mark would end up inside the array and break
    // the parse.
    if (limpo.startsWith(QChar(0xFEFF)))
        limpo.remove(0, 1);
    if (limpo.trimmed().isEmpty())
        return std::nullopt;
    limpo.prepend(u'[');
    limpo.append(u']');
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(limpo.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    const QJsonArray envelope = doc.array();
    // A text such as "1,2" becomes a valid array once wrapped, but holds two values and is
    // refused.
    if (envelope.size() != 1)
        return std::nullopt;
    return envelope.first();
}

QString escreverJsonTexto(const QJsonValue& valor)
{
    // Undefined means that the part does not exist; a JSON null does exist and is written as
    // "null".
    if (valor.isUndefined())
        return {};
    // The compact form puts nothing between brackets and value, so cutting one byte at each end is
    // exact: "[5]" gives "5".
    const QByteArray texto = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    // Drop the envelope's brackets.
    return QString::fromUtf8(texto.mid(1, texto.size() - 2));
}

}  // namespace

TJSONParserBase::TJSONParserBase(const QString& Texto)
{
    // Whatever is thrown while cleaning or parsing ends as an empty reader, because callers do not
    // expect exceptions.
    try {
        raiz_ = lerJsonTexto(Texto);
    } catch (...) {
        raiz_.reset();
    }
}

TJSONParserBase::TJSONParserBase(const QJsonValue& Valor)
{
    if (!Valor.isUndefined())
        raiz_ = Valor;
}

QJsonValue TJSONParserBase::ValorItem(int Indice) const
{
    if (!raiz_ || !raiz_->isArray())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonArray lista = raiz_->toArray();
    if (Indice < 0 || Indice >= lista.size())
        return QJsonValue(QJsonValue::Undefined);
    return lista.at(Indice);
}

QJsonValue TJSONParserBase::ValorMembro(const QString& Nome) const
{
    if (!raiz_ || !raiz_->isObject())
        return QJsonValue(QJsonValue::Undefined);
    // An absent name gives undefined too, the same answer as for a root that is no object.
    return raiz_->toObject().value(Nome);
}

QString TJSONParserBase::Texto() const
{
    return raiz_ ? escreverJsonTexto(*raiz_) : QString();
}

QString TJSONParserBase::Objeto(const QString& Nome) const
{
    // Strings keep their quotes here, unlike in Valor.
    return escreverJsonTexto(ValorMembro(Nome));
}

QString TJSONParserBase::Valor(const QString& Nome) const
{
    if (!raiz_ || !raiz_->isObject())
        return {};
    const QJsonValue valor = raiz_->toObject().value(Nome);
    switch (valor.type()) {
    case QJsonValue::String:
        return valor.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return escreverJsonTexto(valor);
    // Null, objects, arrays and absent members all come out empty, so callers cannot tell them
    // apart here.
    default:
        return {};
    }
}

QString TJSONParserBase::Item(int Indice) const
{
    return escreverJsonTexto(ValorItem(Indice));
}

int TJSONParserBase::Quantidade() const
{
    if (!raiz_)
        return 0;
    if (raiz_->isArray())
        return static_cast<int>(raiz_->toArray().size());
    if (raiz_->isObject())
        return static_cast<int>(raiz_->toObject().size());
    return 0;
}

TJSONParser::TJSONParser(const QString& Texto) : base_(std::make_unique<TJSONParserBase>(Texto)) {}

// Takes ownership of Base, which must not be null: the methods use it without a check.
TJSONParser::TJSONParser(std::unique_ptr<TJSONParserBase> Base) : base_(std::move(Base)) {}

TJSONParser::~TJSONParser() = default;

QString TJSONParser::GetTexto() const
{
    return base_->Texto();
}

QString TJSONParser::GetObjeto(const QString& Nome) const
{
    return base_->Objeto(Nome);
}

QString TJSONParser::GetValor(const QString& Nome) const
{
    return base_->Valor(Nome);
}

std::unique_ptr<TJSONParser> TJSONParser::GetItem(int Indice) const
{
    // Uses new because the constructor is private and out of reach of std::make_unique. An index
    // out of range still yields a reader, an empty one.
    return std::unique_ptr<TJSONParser>(new TJSONParser(std::make_unique<TJSONParserBase>(base_->ValorItem(Indice))));
}

std::unique_ptr<TJSONParser> TJSONParser::GetLeitor(const QString& Nome) const
{
    return std::unique_ptr<TJSONParser>(new TJSONParser(std::make_unique<TJSONParserBase>(base_->ValorMembro(Nome))));
}

int TJSONParser::GetQuantidade() const
{
    return base_->Quantidade();
}
