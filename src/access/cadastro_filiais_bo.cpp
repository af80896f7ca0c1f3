/*
 * Adds, changes and deletes branches, each in one transaction on conexao_ that also covers the
 * dependent data and the steps registered through IPassosCadastroFilial. Those steps must be
 * registered before any of the three operations, or RecusaExclusao, is called. After a change the
 * session is refreshed as well. The remaining methods work out the next code, read or switch
 * parameters and list a branch's special regimes.
 */
#include "access/cadastro_filiais_bo.h"

#include "access/series_nfse_filial.h"
#include "access/sessao.h"
#include "core/db/custom_connection.h"
#include "core/esquema/gen_pdv.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/regime_especial_dao.h"
#include "rotinas/rotinas_diarios.h"

#include <stdexcept>

namespace {

// Not owned: whoever registers the object must keep it alive while it is registered. Atual may
// answer null, where Registrado raises.
IPassosCadastroFilial* passosCadastroFilialRegistrados = nullptr;

// Creation and deletion build the generator names from the same prefixes; changing one would leave
// the generators of existing branches behind.
const QString kPrefixoGenOrc = QStringLiteral("GenOrc");
const QString kPrefixoGenPdv = QStringLiteral("GENPDV");

// Runs one save or delete in a transaction of the register's connection;
// any failure undoes it and is raised again behind the operation's prefix.
void emTransacaoFilial(TCustomConnection* Conexao, const QString& Prefixo, const std::function<void()>& Trabalho)
{
    try {
        Conexao->ExecutarEmTransacao(Trabalho);
    } catch (const ESeriesNFSeFilial&) {
        // Passed on with its own type and text, so the caller can tell it from other failures;
        // this handler has to stand before the general one.
        throw;
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

IPassosCadastroFilial* IPassosCadastroFilial::Atual()
{
    return passosCadastroFilialRegistrados;
}

void IPassosCadastroFilial::Registrar(IPassosCadastroFilial* Passos)
{
    passosCadastroFilialRegistrados = Passos;
}

IPassosCadastroFilial& IPassosCadastroFilial::Registrado()
{
    if (!passosCadastroFilialRegistrados)
        throw Exception(QStringLiteral("Rotina não implementada!"));
    return *passosCadastroFilialRegistrados;
}

// Continues from the last code only, so the list must be in ascending order: an empty list gives
// "01", and a last code of "07" gives 7 + 1 = 8, padded to "08".
QString TCadastroFiliaisBO::ProximoCodigo(const QStringList& CodigosEmOrdem)
{
    if (CodigosEmOrdem.isEmpty())
        return QStringLiteral("01");
    const QString ultimo = CodigosEmOrdem.last().trimmed();
    return FStrZero(QString::number(ultimo.toInt() + 1), 2);
}

void TCadastroFiliaisBO::criaGenerator(const QString& Nome)
{
    TGenPDV(conexao_).CriarGenerator(Nome);
}

void TCadastroFiliaisBO::excluiGenerator(const QString& Nome)
{
    TGenPDV(conexao_).ExcluirGenerator(Nome);
}

void TCadastroFiliaisBO::PCriaGeneratorOrcamento(const QString& CodEmpresa)
{
    criaGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenOrc, CodEmpresa));
}

void TCadastroFiliaisBO::PCriaGeneratorPDV(const QString& CodEmpresa)
{
    criaGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenPdv, CodEmpresa));
}

void TCadastroFiliaisBO::PExcluiGeneratorOrcamento(const QString& CodEmpresa)
{
    excluiGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenOrc, CodEmpresa));
}

void TCadastroFiliaisBO::PExcluiGeneratorPDV(const QString& CodEmpresa)
{
    excluiGenerator(TGenPDV::NomeGeneratorFilial(kPrefixoGenPdv, CodEmpresa));
}

void TCadastroFiliaisBO::IncluiFilial(const TGravacao& Dados)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao inserir a filial.\rMotivo: "), [&] {
        // Asked for first, so that missing steps stop the save before anything is written.
        IPassosCadastroFilial& passos = IPassosCadastroFilial::Registrado();
        TSeriesNFSeFilial(conexao_).Grava(Dados.CodEmpresa, Dados.SeriesNFSe, true);
        // The audit row goes before the row, as every save of the C111 setting leaves one.
        PGravaMovLog(QStringLiteral("FILIAIS"), ValoresLogin().FilialLogada, QString(), Dados.ObservacaoLog);
        dao_.Inclui(Dados.CodEmpresa, Dados.Colunas);
        PCriaGeneratorOrcamento(Dados.CodEmpresa);
        PCriaGeneratorPDV(Dados.CodEmpresa);
        // Runs last, when the branch row is in place, and still inside the transaction, so a
        // failure here undoes the row too.
        passos.AposIncluir(Dados.CodEmpresa, Dados.Dependentes);
    });
}

void TCadastroFiliaisBO::AlteraFilial(const TGravacao& Dados)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao alterar a filial.\rMotivo: "), [&] {
        IPassosCadastroFilial& passos = IPassosCadastroFilial::Registrado();
        TSeriesNFSeFilial(conexao_).Grava(Dados.CodEmpresa, Dados.SeriesNFSe, false);
        PGravaMovLog(QStringLiteral("FILIAIS"), ValoresLogin().FilialLogada, QString(), Dados.ObservacaoLog);
        dao_.Altera(Dados.CodEmpresa, Dados.Colunas);
        passos.AposAlterar(Dados.CodEmpresa, Dados.Dependentes);
    });
    // The session is touched only after the transaction has succeeded, so it never takes values
    // from a save that was undone.
    try {
        TValoresLogin& login = ValoresLogin();
        TSessao* sessao = TSessao::getInstancia();
        if (Dados.CodEmpresa == login.FilialLogada) {
            if (login.ContasPorFilial) {
                // The mask comes from the saved columns, cut to 30 characters; if MASCARACTB is
                // not among them, this loop leaves the session's mask as it is.
                for (const auto& [coluna, valor] : Dados.Colunas)
                    if (coluna == QLatin1String("MASCARACTB"))
                        login.MascaraContabil = valor.toString().left(30);
            }
            sessao->DefineFilial(Dados.CodEmpresa);
        }
        // Runs whichever branch was changed, unlike the block above.
        sessao->DefineColecaoFiliais();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao alterar a filial.\rMotivo: ") + MensagemDe(e));
    }
}

TCadastroFiliaisBO::TRecusaExclusao TCadastroFiliaisBO::RecusaExclusao(const QString& CodEmpresa)
{
    // Asked before the code is looked at, so missing steps raise even for "00". That code wins
    // over movement: "00" with movement answers Matriz, "02" with movement answers Movimento.
    const bool movimento = IPassosCadastroFilial::Registrado().FFilialTemMovimento(CodEmpresa);
    if (CodEmpresa == QLatin1String("00"))
        return TRecusaExclusao::Matriz;
    return movimento ? TRecusaExclusao::Movimento : TRecusaExclusao::Nenhuma;
}

// Does not ask RecusaExclusao itself, so the caller has to do so beforehand.
void TCadastroFiliaisBO::ExcluiFilial(const QString& CodEmpresa)
{
    emTransacaoFilial(conexao_, QStringLiteral("Problemas ao excluir filial.\rMotivo: "), [&] {
        IPassosCadastroFilial& passos = IPassosCadastroFilial::Registrado();
        // The regimes and the registered steps are dealt with while the branch row still exists.
        TRegimeEspecialDao(conexao_).ExcluiPorEmpresa(CodEmpresa);
        passos.AntesExcluir(CodEmpresa);
        PExcluiGeneratorOrcamento(CodEmpresa);
        PExcluiGeneratorPDV(CodEmpresa);
        dao_.Exclui(CodEmpresa);
        // The recipients go with the branch, in the same transaction, so a
        // failed delete never leaves a branch without them.
        dao_.ExcluiEmails(CodEmpresa);
    });
}

bool TCadastroFiliaisBO::UtilizaPafEcf()
{
    const auto paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    return TParamecf::GetUtilizapafecf(paramecf.get()) == QLatin1String("S");
}

void TCadastroFiliaisBO::DesligaBaixaEstoquePDV()
{
    // Uses the parameters' connection instead of conexao_. Without a row there is nothing to
    // switch off, and none is created.
    TParatlmDao dao(TParametrosBO::getInstancia()->Conexao());
    std::unique_ptr<TParatlm> paratlm = dao.Busca();
    if (!paratlm)
        return;
    paratlm->SetBaixaestgrvpdv(QStringLiteral("N"));
    dao.Grava(*paratlm);
}

bool TCadastroFiliaisBO::UtilizaPreVenda(const QString& CodEmpresa)
{
    // Read afresh: the register itself changes it.
    const auto linha = TParametrosBO::getInstancia()->BuscaParaDivEmp(CodEmpresa, QStringLiteral("UTILIZADAV"));
    // Only 1 means yes; any other number answers false.
    return linha->GetCampoInteger() == 1;
}

QList<TRegimeEspecialFilial> TCadastroFiliaisBO::RegimesEspeciais(const QString& CodEmpresa)
{
    QList<TRegimeEspecialFilial> lista;
    const auto regimes = TRegimeEspecialDao(conexao_).ListaPorEmpresa(CodEmpresa);
    // A missing list and an empty one look the same to the caller.
    if (!regimes)
        return lista;
    for (int i = 0; i < regimes->Count(); ++i) {
        const TRegimeEspecial* r = regimes->GetItem(i);
        TRegimeEspecialFilial f;
        f.Index = r->GetId();
        f.Numero = r->GetCodRegimeEspecial().trimmed();
        f.CodEmpresa = r->GetCodEmpresa().trimmed();
        // Only the dates of the period are kept; the time of day is dropped.
        f.DataIni = r->GetPeriodoInicial().date();
        f.DataFim = r->GetPeriodoFinal().date();
        f.Descricao = r->GetDescricao();
        f.EmbasamentoFiscal = r->GetEmbasamentoFiscal();
        f.CodTipo = r->GetTipo();
        lista << f;
    }
    return lista;
}
