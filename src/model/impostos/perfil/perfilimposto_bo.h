#pragma once

#include <QString>

// Answers whether the codes a tax profile names are registered, on the
// shared connection. Each check raises its own prefix followed by the
// reason when the lookup fails.
class TPerfilImpostoBO {
public:
    static TPerfilImpostoBO* getInstancia();
    static void DestroyInstancia();

    // "Falha ao validar CST. \r"
    bool ExisteCST(const QString& Cst);
    // "Falha ao validar CFOP do item. \r"
    bool ExisteCFOP(const QString& Cfop);
    // "Falha ao validar CSOSN. \r"
    bool ExisteCSOSN(const QString& Csosn);
    // "Falha ao validar vinculo entre o CST e CFOP do item. \r"
    bool ExisteCSTCFOP(const QString& Cst, const QString& Cfop);

private:
    TPerfilImpostoBO() = default;
};
