/*
 * Loads and saves the default invoice texts of the branch in the session, keeping the database and
 * the session's branch object in step.
 */
#include "invoicing/dialogs/invoicedata/conf_observ_bo.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "params/faturamento/observacao_padrao_nf.h"
#include "refdata/filiais/filiais.h"

namespace {

// Empty when the session has no branch.
QString filialConfObserv()
{
    TFiliais* f = TSessao::get()->RetornaFilial();
    return f ? f->GetCodempresa() : QString();
}

}  // namespace

QPair<QString, QString> TConfObservBO::Le()
{
    return TCadastroFiliaisDao(conexao_).ObservacaoPadrao(filialConfObserv());
}

void TConfObservBO::Grava(const QString& Observacao, const QString& DadosAdic)
{
    TConexao* conexao = TConexao::getInstancia();
    conexao->IniciarTransacao(1);
    try {
        TCadastroFiliaisDao(conexao_).AtualizaObservacaoPadrao(filialConfObserv(), Observacao, DadosAdic);
        GravaObservacaoPadraoNF(conexao_, Observacao, DadosAdic);
        conexao->ConfirmarTransacao(1);
    } catch (...) {
        // A failing rollback is swallowed so that the caller receives the error that caused it.
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        throw;
    }
    // Runs only after the commit, so the session never holds texts that were not saved.
    if (TFiliais* f = TSessao::get()->RetornaFilial()) {
        f->SetObservacaonf(Observacao);
        f->SetDadosadicnf(DadosAdic);
    }
}
