/*
 * Stores the inclusion, alteration and deletion of a payment term, each inside one transaction
 * together with its integration journal entry when integration is on. Inclusions and alterations
 * are also logged; deletions are not.
 */
#include "registers/partners/gravacao_cond_pag.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "refdata/auditoria/log_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLogInclusaoCondPag = 0;
constexpr int kLogAlteracaoCondPag = 2;

}  // namespace

// Reads GERARCXATOTAL back from the stored row instead of taking it from the caller, so it has to
// run after the write it logs.
void TGravacaoCondPag::registraLog(const QString& CodPrazo, int Acao)
{
    const QString gerar =
        db::TextoDaLinha(TCondpagDaoImpl(conexao_).LinhaDoCadastro(CodPrazo), u"GERARCXATOTAL"_s);
    TLogBO::get()->RegistraLog(u"CONDPAG"_s, u"GerarCxaTotal "_s + CodPrazo, u"GerarCxaTotal = "_s + gerar, Acao,
                               conexao_);
}

// The journal takes its data from the term's row as it stands in the table, so this runs after an
// insert or update but before a delete.
void TGravacaoCondPag::gravaMvInteg(const QString& CodPrazo, const QString& Acao)
{
    TSQLQuery origem(conexao_);
    TCondpagDaoImpl(conexao_).AbreCondicao(origem, CodPrazo);
    PGravaMvIntegTable(u"CondPag"_s, CodPrazo, Acao, conexao_, origem);
}

void TGravacaoCondPag::Inclui(const QVariantHash& Linha)
{
    const QString cod = db::TextoDaLinha(Linha, u"CODPRAZO"_s);
    conexao_->ExecutarEmTransacao([&] {
        TCondpagDaoImpl(conexao_).InsereCadastro(Linha);
        registraLog(cod, kLogInclusaoCondPag);
        if (integracao_)
            gravaMvInteg(cod, u"I"_s);
    });
}

bool TGravacaoCondPag::Altera(const QString& CodPrazo, const QVariantHash& Linha)
{
    bool alterado = false;
    conexao_->ExecutarEmTransacao([&] {
        // With no row changed, this return leaves only the lambda: nothing is logged or
        // journalled, and Altera answers false.
        if (TCondpagDaoImpl(conexao_).AlteraCadastro(CodPrazo, Linha) == 0)
            return;
        alterado = true;
        registraLog(CodPrazo, kLogAlteracaoCondPag);
        if (integracao_)
            gravaMvInteg(CodPrazo, u"A"_s);
    });
    return alterado;
}

void TGravacaoCondPag::Exclui(const QString& CodPrazo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal reads the row while it is still there.
        if (integracao_)
            gravaMvInteg(CodPrazo, u"E"_s);
        TCondpagDaoImpl(conexao_).ExcluiCadastro(CodPrazo);
    });
}
