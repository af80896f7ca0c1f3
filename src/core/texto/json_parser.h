#pragma once

#include <QJsonValue>
#include <QString>
#include <memory>
#include <optional>

// The program's small JSON reader, used for the answers of outside services
// (the invoice store, the postal-code and taxpayer look-ups, the tax data).
//
// A reader never raises: a text that is not JSON, a member or position that
// does not exist, or any other failure answers an empty text or 0.
//
// Before parsing, the whole text loses its accents and the signs that
// TFuncoes::RemoverAcentos deletes ("&" and ";" among them), in names and
// values alike, so "São Paulo" reads as "Sao Paulo". A leading byte-order
// mark is skipped. Numbers are written back with "." as the decimal sign.
//
// A text is cleaned and parsed once: a reader over an element or a member
// (GetItem, GetLeitor) shares the tree already read, so a large answer
// (a page of invoices with their XML) is not written out and read again.

// The parsed tree of one text; empty when the text did not parse.
class TJSONParserBase {
public:
    explicit TJSONParserBase(const QString& Texto);
    // A part of a tree already read (undefined: empty).
    explicit TJSONParserBase(const QJsonValue& Valor);

    // The whole value written back as JSON text.
    QString Texto() const;
    // The member Nome of an object as JSON text (object, array, quoted string
    // or scalar).
    QString Objeto(const QString& Nome) const;
    // The member Nome's value as plain text: a string without quotes, a number
    // or boolean as text, empty for null, an object or an array.
    QString Valor(const QString& Nome) const;
    // The element at Indice (from 0) of an array as JSON text.
    QString Item(int Indice) const;
    // Elements of an array or members of an object; 0 for a scalar.
    int Quantidade() const;

    // The parts themselves (undefined when there is none).
    QJsonValue ValorItem(int Indice) const;
    QJsonValue ValorMembro(const QString& Nome) const;

private:
    std::optional<QJsonValue> raiz_;
};

class TJSONParser {
public:
    explicit TJSONParser(const QString& Texto);
    ~TJSONParser();

    QString GetTexto() const;
    QString GetObjeto(const QString& Nome) const;
    QString GetValor(const QString& Nome) const;
    // A new reader over that element; a reader over an empty text (answering
    // empty to everything) when there is none. Never null.
    std::unique_ptr<TJSONParser> GetItem(int Indice) const;
    // A new reader over the member Nome: what a reader over GetObjeto(Nome)
    // answers. Never null.
    std::unique_ptr<TJSONParser> GetLeitor(const QString& Nome) const;
    int GetQuantidade() const;

private:
    explicit TJSONParser(std::unique_ptr<TJSONParserBase> Base);

    std::unique_ptr<TJSONParserBase> base_;
};
