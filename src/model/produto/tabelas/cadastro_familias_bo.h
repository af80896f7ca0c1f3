#pragma once

#include "model/produto/tabelas/familia.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The product families register without its window: reading and browsing
// the families by code, the code proposed for a new one, the checks of a
// family's figures, and its writes, each in one transaction. A family that
// products name is not deleted, so that they keep their replenishment
// rules. Works on the caller's connection (not owned).
class TCadastroFamiliasBO {
public:
    explicit TCadastroFamiliasBO(TCustomConnection* Conexao);

    QStringList Codigos();
    int Quantidade();
    // The two-digit code after the highest (the first unused one once 99 is
    // taken).
    QString ProximoCodigo();
    // Every family in code order.
    std::vector<std::unique_ptr<TFamilia>> Lista();
    // The family of that code, or nullptr; the next (previous) by code.
    std::unique_ptr<TFamilia> Retorna(const QString& Codigo);
    std::unique_ptr<TFamilia> Proxima(const QString& Codigo);
    std::unique_ptr<TFamilia> Anterior(const QString& Codigo);
    bool Existe(const QString& Codigo);

    // The safety coefficient is a percentage from 0 to 100.
    static bool CoeficienteValido(double Coeficiente);

    // Inserts or alters the family. Raises "Ocorreu um erro durante a
    // inclusão:\r" (or "alteração") and the cause, keeping nothing.
    void Grava(const TFamilia& Familia, bool Inclusao);
    // Whether a product names the family.
    bool TemProdutos(const QString& Codigo);
    // Deletes the family; raises the cause, keeping nothing.
    void Exclui(const QString& Codigo);

private:
    TCustomConnection* conexao_;
};
