/*
 * Reads one agency row and then attaches its bank through a bank DAO of its own on the same
 * connection.
 */
#include "model/pagamentos/bancos/agencia_dao.h"

#include "core/db/sql_query.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"

TAgenciaDao::TAgenciaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("AGENCIA"), {QStringLiteral("CODBANCO"), QStringLiteral("CODAGEN")}),
      bancos_(std::make_unique<TBancosDao>(Conexao))
{
}

TAgenciaDao::~TAgenciaDao() = default;

std::unique_ptr<TAgencia> TAgenciaDao::RetornarAgencia(const QString& CodBanco, const QString& CodAgen)
{
    // The condition fixes both columns named in the constructor, bank and agency, because an
    // agency code alone does not identify a row.
    TSQLQuery& q = Consulta(QStringLiteral("Select Agencia.Codbanco, Agencia.Codagen, Agencia.Codcidade, "
                                           "Agencia.Nomeagen From Agencia Where CODBANCO = :CODBANCO "
                                           "And CODAGEN = :CODAGEN"),
                            TCondicaoSQL({}, {{QStringLiteral("CODBANCO"), CodBanco},
                                              {QStringLiteral("CODAGEN"), CodAgen}}));
    std::unique_ptr<TAgencia> agencia;
    // TAgencia has no field for the bank code, so it is taken from the row by hand and kept for
    // the lookup below.
    QString banco;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        agencia.reset(l.Novo<TAgencia>());
        banco = q.FieldByName(QStringLiteral("CODBANCO")).AsString();
        return false;
    });
    // The bank is read only after the walk over the agency row has ended. RetornarBanco gives
    // nullptr for an unknown code, so the agency is still returned, with no bank.
    if (agencia)
        agencia->SetBanco(bancos_->RetornarBanco(banco));
    return agencia;
}
