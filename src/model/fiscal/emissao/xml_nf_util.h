#pragma once

#include <QString>

// Reads the signed NF-e file of an issued invoice.
class TXMLNFUtil {
public:
    // The code and description ("cProd - xProd") of the invoice's item of
    // that number (counted from 1), read from the branch's signed file
    // "NFE_ASSINADA<number of 8 digits>.XML" in its NF-e folder. Empty when
    // the file does not exist or has no such item. Raises "Não foi possivel
    // localizar o item.\r\n" and the cause when the folder cannot be read,
    // the file cannot be loaded, or the item is no number.
    static void RetornaItemXMLAssinado(const QString& Item, const QString& CodEmpresa, QString& Descricao,
                                       const QString& NumNF);
    // The same, from the file's content.
    static QString ItemDoXML(const QByteArray& Conteudo, int Item);
};
