/*
 * Reads bank accounts by their three-part key of bank, agency and account. RetornarConta builds
 * the full object: it reads the row first, then asks the bank, agency and branch DAOs, which share
 * the connection, for the related objects. RetornaEmpresaConta is the short way for callers that
 * need only the branch code and the reduced code.
 */
#include "model/pagamentos/bancos/contas_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/agencia_dao.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

namespace {
// The branch code that marks an account as shared by every branch; it is compared in upper case.
const QString kContaDeTodasFiliais = QStringLiteral("ZZ");
}

TContasDao::TContasDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTAS"),
                 {QStringLiteral("CODBANCO"), QStringLiteral("CODAGEN"), QStringLiteral("CONTA")}),
      bancos_(std::make_unique<TBancosDao>(Conexao)),
      agencias_(std::make_unique<TAgenciaDao>(Conexao)),
      filiais_(std::make_unique<TFiliaisDao>(Conexao))
{
}

TContasDao::~TContasDao() = default;

// Returns nullptr only when the account itself is not found; a bank, agency or branch that is not
// registered leaves just that pointer empty.
std::unique_ptr<TContas> TContasDao::RetornarConta(const QString& CodBanco, const QString& CodAgen,
                                                   const QString& Conta)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("Select Contas.Codbanco, Contas.Codagen, Contas.Conta, Contas.Limite_esp, Contas.Codmoeda, "
                       "Contas.Contaredu, Contas.Codempresa, Contas.EnviaMovimentoReg1601 From Contas "
                       "Where CODBANCO = :CODBANCO And CODAGEN = :CODAGEN And CONTA = :CONTA"),
        TCondicaoSQL({}, {{QStringLiteral("CODBANCO"), CodBanco},
                          {QStringLiteral("CODAGEN"), CodAgen},
                          {QStringLiteral("CONTA"), Conta}}));
    std::unique_ptr<TContas> conta;
    // TContas has no fields for these codes, so they are carried out of the walk for the lookups
    // that follow it.
    QString banco, agencia, filial;
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        conta.reset(l.Novo<TContas>());
        // The codes are trimmed because they serve as search keys below, and the branch code is
        // also compared with "ZZ", which padding would defeat.
        banco = q.FieldByName(QStringLiteral("CODBANCO")).AsString().trimmed();
        agencia = q.FieldByName(QStringLiteral("CODAGEN")).AsString().trimmed();
        filial = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString().trimmed();
        return false;
    });
    // Without an account there is nothing to attach, so the three lookups are skipped.
    if (!conta)
        return nullptr;
    conta->SetBanco(bancos_->RetornarBanco(banco));
    // The agency DAO reads the bank again for itself, so the account's bank and its agency's bank
    // are two separate objects: changing one does not change the other.
    conta->SetAgencia(agencias_->RetornarAgencia(banco, agencia));
    // A stored "zz " is trimmed, raised to "ZZ" and treated as shared. No branch is searched in
    // that case; a branch object with only its code set stands for all of them.
    if (filial.toUpper() == kContaDeTodasFiliais) {
        auto todas = std::make_shared<TFiliais>();
        todas->SetCodempresa(kContaDeTodasFiliais);
        conta->SetFilial(std::move(todas));
    } else {
        conta->SetFilial(filiais_->Busca(filial));
    }
    return conta;
}

// Gives the branch code as stored apart from trimming, so a shared account yields its "ZZ" code
// here and not a branch. An empty code with 0 means that no account was found, or that its row
// holds just those values.
void TContasDao::RetornaEmpresaConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta,
                                     QString& CodEmpresa, int& CodigoReduzido)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select Codempresa, Contaredu From Contas "
                                           "Where CODBANCO = :CODBANCO And CODAGEN = :CODAGEN And CONTA = :CONTA"),
                            TCondicaoSQL({}, {{QStringLiteral("CODBANCO"), CodBanco},
                                              {QStringLiteral("CODAGEN"), CodAgen},
                                              {QStringLiteral("CONTA"), Conta}}));
    // The outputs are reset before the query opens, so values left from an earlier call cannot
    // pass for the result of this one.
    CodEmpresa.clear();
    CodigoReduzido = 0;
    q.Open();
    if (!q.Eof()) {
        CodEmpresa = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString().trimmed();
        CodigoReduzido = q.FieldByName(QStringLiteral("CONTAREDU")).AsInteger();
    }
    // The query is held by reference and is not destroyed on return, so it is closed here by hand.
    q.Close();
}
