#pragma once

#include "registers/partners/class_cad_meta_vend.h"

#include <QList>
#include <QString>

class TCustomConnection;

// The goals per seller and month (METAPORVALOR), the table's one writer.
// Each operation runs one statement on the connection given (not owned),
// in the caller's transaction; errors reach the caller.
class TClassCadMetaVendDao {
public:
    explicit TClassCadMetaVendDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // "D" removes every month of the model's seller, "I" inserts the
    // model; any other letter does nothing.
    void Executar(const TClassCadMetaVend& Modelo, const QString& Operacao);
    void ExcluirVendedor(const QString& CodVendedor);
    void ExcluirMesAno(const TClassCadMetaVend& Modelo);
    bool Existe(const QString& CodVendedor, const QString& MesAno);
    void Inserir(const TClassCadMetaVend& Modelo);
    // Every month of the seller, in MESANO order (the text's, "MM/AAAA").
    QList<TClassCadMetaVend> MetasDoVendedor(const QString& CodVendedor);

private:
    TCustomConnection* conexao_;
};
