#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/pdv/ecf_registroa2.h"

#include <QDate>
#include <memory>

class TSQLConnection;

// The daily totals of register A2 (ECF_REGISTROA2) with their mirrors
// (ESPELHOECF_REGISTROA2). Each write of a row rewrites its mirror inside
// the same guard, so a mirror failure reaches the caller through the
// write's own text: "Ocorreu um erro ao tentar <inserir|atualizar|apagar>
// os dados da TEcf_registroa2Dao." + carriage return + "Motivo: " + the
// cause. Statements run in the caller's transaction; nothing here commits
// or rolls back.
class TEcf_registroa2Dao : public db::TDaoModelo<TEcf_registroa2> {
public:
    explicit TEcf_registroa2Dao(TSQLConnection* Conexao);

    // The first row of the branch, document type, day and payment type;
    // nullptr when none.
    std::unique_ptr<TEcf_registroa2> RetornaRegistro(const QString& CodEmpresa, const QString& CodTipoDocto,
                                                     const QDate& Data, int TipoPagamento);
    // Writes the row, then the mirror of the row read back by its key (the
    // first one, should the key be there twice).
    bool Inserir(const TEcf_registroa2& Registro);
    // Updates the row of the record's ID and rewrites its mirror.
    bool Alterar(const TEcf_registroa2& Registro);
    // Deletes the row of the record's ID and its mirror.
    bool Excluir(const TEcf_registroa2& Registro);

    // The MD5 of the record's six lines: branch, day (dd/mm/yyyy), document
    // type, payment type, description and value ("0.00" with the decimal
    // comma, no thousands separator). Raises "Erro ao calcular MD5 de
    // registro A2 do ECF: " and the cause.
    void GeraMD5(const TEcf_registroa2& Registro, QString& Md5);
    // Deletes the mirror of the record's ID (Excluir), or writes it: updated
    // when there is one, else inserted. Raises "Erro ao gravar MD5 de
    // registro A2 do ECF: " and the cause.
    void GravaEspelho(const TEcf_registroa2& Registro, bool Excluir);

private:
    TSQLConnection* conexao_;
};
