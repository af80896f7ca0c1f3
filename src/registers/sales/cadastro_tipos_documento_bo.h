#pragma once

#include "registers/sales/tipodoc.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The document types register without its window: the types by key and by
// description, whether a type is in use (receivables, payables, or the
// billing parameters naming it for invoices, orders or service invoices)
// and the writes, each in one transaction with its integration journal row
// when the installation integrates. Works on the caller's connection (not
// owned); database errors reach the caller.
class TCadastroTiposDocumentoBO {
public:
    explicit TCadastroTiposDocumentoBO(TCustomConnection* Conexao);

    QStringList Tipos();
    std::unique_ptr<TTipodoc> Retorna(const QString& TipoDocto);
    std::vector<std::unique_ptr<TTipodoc>> Lista(bool PorDescricao = false);

    // Inserts the type, or changes the description of the one there, with
    // its journal row ("I" or "A").
    void Grava(const QString& TipoDocto, const QString& DescTipo, bool Inclusao);
    // Whether another table uses the type, tested in the register's order.
    bool EmUso(const QString& TipoDocto);
    // The journal row of the deletion (read from the row), then the deletion.
    void Exclui(const QString& TipoDocto);

private:
    void jornal(const QString& TipoDocto, const QString& Acao);

    TCustomConnection* conexao_;
};
