/*
 * Writes cash movements to MOVIMEN and reads back those of one document, on top of the mapping in
 * TDaoModelo. Inserir repeats its write while the database reports a lock conflict, whereas
 * InserirDevolucao fills the whole row itself and tries once. Other failures go to produto::Falhar
 * with a prefix and the cause. RetornarLista finds rows by the branch and original document number
 * that a movement was stored with.
 */
#include "model/pagamentos/movimen_dao.h"

#include "core/datas/relogio.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/procedures_bd.h"
#include "model/produto/falha_produto.h"

#include <algorithm>

namespace {

constexpr int kUltimaTentativa = 20;
constexpr int kPausaMs = 500;

}  // namespace

TMovimenDao::TMovimenDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIMEN"), {QStringLiteral("NUMORD")})
{
}

// Tentativa is the number of the first attempt, not a count of retries: starting at 1 allows 20
// writes, starting at 18 allows three (18, 19 and 20) before the exception.
bool TMovimenDao::Inserir(const TMovimen& Movimen, int Tentativa)
{
    for (;; ++Tentativa) {
        if (Tentativa > kUltimaTentativa)
            throw Exception(QStringLiteral("Foram feitas diversas tentativas de gravação do movimento de caixa, \r"
                                           "mas não foi possível concluir o processo. Por favor, tente novamente."));
        try {
            InserirModelo(const_cast<TMovimen*>(&Movimen));
            return true;
        } catch (const db::EDatabaseError& e) {
            // A lock conflict skips Falhar and goes on to the pause and the next attempt.
            if (!e.EhConflitoDeBloqueio())
                produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\rMotivo: "), e);
        } catch (const std::exception& e) {
            produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\rMotivo: "), e);
        }
        // The other station's lock is waited out by the server for the
        // installation's lock wait already; the pause between attempts
        // never exceeds it.
        EsperarDeadlock(std::min(kPausaMs, std::max(0, instalacao::TempoEsperaBloqueio()) * 1000));
    }
}

bool TMovimenDao::InserirDevolucao(const QString& CodEmpresa, const QString& ContaCx, const QString& Historico,
                                   const QString& NumDocOrig, const QString& DC, double Valor)
{
    try {
        TMovimen m;
        m.SetCodempresa(CodEmpresa);
        m.SetContacx(ContaCx);
        m.SetDt_movimento(QDateTime(relogio::hoje(), QTime(0, 0)));
        // Longer texts are cut to their first 70 characters rather than refused.
        m.SetHistorico(Historico.left(70));
        m.SetValormov(Valor);
        m.SetDc(DC);
        m.SetNumdocorig(NumDocOrig);
        // NUMORD is the key column given to the constructor, so a fresh number is drawn for each
        // row and zero-filled to 12 places: 4711 becomes 000000004711.
        m.SetNumord(TFuncoes::PreencherZerosEsquerda(QString::number(TProceduresBD::get()->GerarNumOrd()), 12));
        m.SetUsuario(ValoresLogin().UsuarioLogado);
        m.SetLancavulso(QStringLiteral("N"));
        m.SetSimulado(QStringLiteral("N"));
        InserirModelo(&m);
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Erro ao inserir movimentação de devolução: "), e);
    }
    return true;
}

std::unique_ptr<TColMovimen> TMovimenDao::RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig)
{
    auto lista = std::make_unique<TColMovimen>(true);
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                      {QStringLiteral("NUMDOCORIG"), NumDocOrig}}));
    // No rows gives a null pointer, not an empty list, so callers test the pointer first.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}
