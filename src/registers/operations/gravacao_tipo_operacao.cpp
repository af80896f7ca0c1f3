#include "registers/operations/gravacao_tipo_operacao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/operations/copia_tipo_operacao.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TJornaisTipoOperacao {
    bool UsarLog = false;
    bool UsarInteg = false;
};

TJornaisTipoOperacao jornais(TSQLConnection* Conexao)
{
    TJornaisTipoOperacao j;
    if (const auto paracad = ParametrosDaConexao(Conexao)->RetornaParacad()) {
        j.UsarLog = paracad->GetUsarlog() == u"S"_s;
        j.UsarInteg = paracad->GetUsarinteg() == u"S"_s;
    }
    return j;
}

}  // namespace

TGravacaoTipoOperacao::TGravacaoTipoOperacao(TSQLConnection* Conexao, TCopiaTipoOperacao* Copia)
    : conexao_(Conexao), copia_(Copia)
{
}

void TGravacaoTipoOperacao::integracao(const QString& CodOper, const QString& Acao)
{
    // The row as it stands in the transaction (before it goes, on deletion).
    TSQLQuery origem(conexao_);
    ParametrosDaConexao(conexao_)->AbreCdoperc(origem, CodOper);
    PGravaMvIntegTable(TParametrosBO::NomeJournalCdoperc(), CodOper, Acao, conexao_, origem);
}

bool TGravacaoTipoOperacao::Grava(const TCdoperc& Operacao, bool Inclusao, const QString& ObservacaoEstoque)
{
    const QString cod = Operacao.GetCodoper();
    const QString acao = Inclusao ? u"I"_s : u"A"_s;
    const QString tabela = TParametrosBO::NomeJournalCdoperc();
    try {
        const TJornaisTipoOperacao j = jornais(conexao_);
        conexao_->ExecutarEmTransacao([&] {
            const auto parametros = ParametrosDaConexao(conexao_);
            if (Inclusao)
                parametros->IncluiCdoperc(Operacao);
            else if (!parametros->AlteraCdoperc(Operacao))
                throw Exception(u"Código de operação não encontrado!"_s);
            if (!ObservacaoEstoque.isEmpty())
                PGravaMovLog(conexao_, tabela, cod, acao, ObservacaoEstoque);
            for (const TPasso& passo : passosGravacao_)
                passo(cod);
            if (j.UsarLog)
                PGravaMovLog(conexao_, tabela, cod, acao, QString());
            if (j.UsarInteg)
                integracao(cod, acao);
            // The secondary database gets the type only once it is kept here.
            if (copia_)
                conexao_->AposConfirmar([copia = copia_, cod] { copia->PCopiaCdOperc(cod); });
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    return true;
}

bool TGravacaoTipoOperacao::Exclui(const QString& CodOper)
{
    const QString tabela = TParametrosBO::NomeJournalCdoperc();
    try {
        const TJornaisTipoOperacao j = jornais(conexao_);
        conexao_->ExecutarEmTransacao([&] {
            // The integration row copies the key fields while the row exists.
            if (j.UsarInteg)
                integracao(CodOper, u"E"_s);
            ParametrosDaConexao(conexao_)->ExcluiCdoperc(CodOper);
            if (j.UsarLog)
                PGravaMovLog(conexao_, tabela, CodOper, u"E"_s, QString());
            for (const TPasso& passo : passosExclusao_)
                passo(CodOper);
            if (copia_)
                conexao_->AposConfirmar([copia = copia_, CodOper] { copia->PApagaCdOpercRemoto(CodOper); });
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Ocorreu um erro durante a operação:\r"_s + MensagemDe(e) + u"\rTente novamente!"_s,
                                  nullptr, u"Erro"_s);
        return false;
    }
    return true;
}
