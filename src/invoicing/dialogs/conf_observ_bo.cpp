#include "invoicing/dialogs/conf_observ_bo.h"

#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/faturamento/observacao_padrao_nf.h"
#include "refdata/filiais.h"

namespace {

QString filialConfObserv()
{
    TFiliais* f = TSessao::get()->RetornaFilial();
    return f ? f->GetCodempresa() : QString();
}

}  // namespace

QPair<QString, QString> TConfObservBO::Le()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT OBSERVACAONF, DADOSADICNF FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filialConfObserv());
    q.Open();
    if (q.Eof())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString()};
}

void TConfObservBO::Grava(const QString& Observacao, const QString& DadosAdic)
{
    TConexao* conexao = TConexao::getInstancia();
    conexao->IniciarTransacao(1);
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE FILIAIS SET OBSERVACAONF = :OBSERVACAONF, DADOSADICNF = :DADOSADICNF WHERE "
                                  "CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("OBSERVACAONF")).SetAsMemo(Observacao);
        q.ParamByName(QStringLiteral("DADOSADICNF")).SetAsMemo(DadosAdic);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filialConfObserv());
        q.ExecSQL();
        GravaObservacaoPadraoNF(conexao_, Observacao, DadosAdic);
        conexao->ConfirmarTransacao(1);
    } catch (...) {
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        throw;
    }
    if (TFiliais* f = TSessao::get()->RetornaFilial()) {
        f->SetObservacaonf(Observacao);
        f->SetDadosadicnf(DadosAdic);
    }
}
