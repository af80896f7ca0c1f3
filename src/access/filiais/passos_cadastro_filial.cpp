/*
 * Carries out the work that goes with inserting, changing or deleting a branch, through three
 * entry points: AposIncluir, AposAlterar and AntesExcluir. They call the smaller PGrava, PCria and
 * PConfigura steps in a fixed order, and an exception that leaves a step ends the sequence there.
 * Each step asks conexao() again, so the function behind it must give the same connection
 * throughout one save for the steps to share its transaction. FFilialTemMovimento changes nothing
 * and tells whether the branch is already in use.
 */
#include "access/filiais/passos_cadastro_filial.h"

#include "access/filiais/consultas_filial.h"
#include "core/negocio/compprod_estoque.h"
#include "params/dav/paramdav.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_query.h"
#include "core/esquema/gen_pdv.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "params/parametros_filial.h"
#include "refdata/fiscal/regime_especial_dao.h"

namespace {

// The comanda prefix is kept here because both GeneratorsNovaFilial and AntesExcluir build the
// name from it; creation and removal must agree.
const QString kGenComanda = QStringLiteral("Gen_CodVendaComanda");

// One row of the table below. Personalizado is a 0 or 1 flag passed on as it stands to
// PGravaRelatorioDAV; only model 6 has it set.
struct TRelatorioDavPadrao {
    int Codigo;
    const char* Descricao;
    int Personalizado;
};

// The DAV report models every new branch starts with.
const TRelatorioDavPadrao kRelatoriosDavPadrao[] = {
    {1, "Gráfico Personalizado", 0},
    {2, "Analítico", 0},
    {3, "40Colunas", 0},
    {4, "40Colunas [EPSON TM-T20]", 0},
    {5, "40 Colunas-Agrup. Localização", 0},
    {6, "Etiqueta de Produto", 1},
    {7, "Matricial", 0},
    {8, "Agrupado por Ambiente", 0},
};

}  // namespace

TPassosCadastroFilial::TPassosCadastroFilial(TConfiguraCodigoBeneficio ConfiguraCodigoBeneficio,
                                             std::function<TCustomConnection*()> Conexao)
    : configuraCodigoBeneficio_(std::move(ConfiguraCodigoBeneficio)), conexao_(std::move(Conexao))
{
}

// The connection is looked up at each call and never stored, so a change of the current connection
// is seen by the next step. Without a function from the constructor, DbMovanta is used.
TCustomConnection* TPassosCadastroFilial::conexao() const
{
    return conexao_ ? conexao_() : dbMovanta::atual();
}

QStringList TPassosCadastroFilial::GeneratorsNovaFilial(const QString& CodEmpresa)
{
    return {TGenPDV::NomeGeneratorFilial(TGenPDV::kGenDAV, CodEmpresa),
            TGenPDV::NomeGeneratorFilial(TGenPDV::kGenCodigoPreVenda, CodEmpresa),
            TGenPDV::NomeGeneratorFilial(kGenComanda, CodEmpresa),
            TGenPDV::NomeGeneratorFilial(TGenPDV::kGenPreVenda, CodEmpresa),
            TGenPDV::NomeGeneratorFilial(TGenPDV::kGenPedido, CodEmpresa)};
}

QStringList TPassosCadastroFilial::TabelasMovimento()
{
    return {QStringLiteral("MVGERAL"), QStringLiteral("NFENTRC"), QStringLiteral("NFSAIDC"), QStringLiteral("DOCUREC"),
            QStringLiteral("DOCUPAG"), QStringLiteral("MOVIREC"), QStringLiteral("MOVIPAG")};
}

// Asks the tables one by one and stops at the first with a row for the branch: if NFENTRC has one,
// the five tables after it are not read. False needs all seven to answer zero.
bool TPassosCadastroFilial::FFilialTemMovimento(const QString& CodEmpresa)
{
    try {
        for (const QString& tabela : TabelasMovimento()) {
            // The table names are the program's own constants.
            const int contador = TConsultasFilial::LinhasDaFilial(conexao(), tabela, CodEmpresa);
            if (contador > 0)
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        // Unsure means in use: nothing is deleted.
        TMessageUtil::MostrarAlerta(QStringLiteral("Problemas ao consultar movimento para a filial.\rMotivo: ") +
                                    MensagemDe(e));
        return true;
    }
}

void TPassosCadastroFilial::PCriaComplementoProdutos(const QString& CodEmpresa)
{
    // The code goes through FStrZero with 2 here, while the other steps pass it on as received.
    ICompprodEstoque::Exigido().CriaComplementosFilial(conexao(), FStrZero(CodEmpresa, 2));
}

void TPassosCadastroFilial::PConfiguraCodigoBeneficio(const QString& Estado)
{
    // The blank test comes before the test for the function, so a branch without a state passes
    // even when no function was given; with a state, the missing function raises and ends the
    // save.
    if (Estado.trimmed().isEmpty())
        return;
    if (!configuraCodigoBeneficio_)
        throw Exception(QStringLiteral("Rotina não implementada!"));
    configuraCodigoBeneficio_(Estado.trimmed());
}

void TPassosCadastroFilial::PGravaUtilizaPreVenda(const QString& CodEmpresa, const TDadosDependentesFilial& Dados)
{
    parametrosFilial::GravaUtilizaPreVenda(conexao(), CodEmpresa, Dados.UtilizaPreVenda);
    // The restart happens only when the switch goes from off to on. A branch that already used
    // pre-sales and is saved again keeps its numbering, and switching off only stores the new
    // value.
    if (Dados.UtilizaPreVenda && !Dados.UtilizaPreVendaInicial)
        parametrosFilial::ReiniciaPreVenda(conexao(), CodEmpresa);
}

void TPassosCadastroFilial::PGravaRelatorioDAV(int CodModeloRel, const QString& Descricao, int Personalizado,
                                               const QString& CodEmpresa)
{
    try {
        TParamdavDao::GravaRelatorioDAV(conexao(), CodModeloRel, CodEmpresa, Descricao, Personalizado);
    } catch (const std::exception& e) {
        // The error is raised again with the step named in front, so it still reaches the caller
        // and ends the save.
        throw Exception(QStringLiteral("Erro ao inserir Dav_Relatorios, motivo:") + MensagemDe(e));
    }
}

// Replaces the whole set: the regimes of the branch are deleted first, so one that is no longer in
// Regimes disappears, and an empty list leaves the branch with none.
void TPassosCadastroFilial::PGravaRegimesEspeciais(const QString& CodEmpresa,
                                                   const QList<TRegimeEspecialFilial>& Regimes)
{
    TRegimeEspecialDao dao(conexao());
    dao.ExcluiPorEmpresa(CodEmpresa);
    for (const TRegimeEspecialFilial& r : Regimes) {
        TRegimeEspecial regime;
        regime.SetCodRegimeEspecial(r.Numero);
        regime.SetCodEmpresa(CodEmpresa);
        // The dates gain the time 00:00, so both ends of the period are stored as the start of
        // their day, the final one included.
        regime.SetPeriodoInicial(QDateTime(r.DataIni, QTime(0, 0)));
        regime.SetPeriodoFinal(QDateTime(r.DataFim, QTime(0, 0)));
        regime.SetDescricao(r.Descricao);
        regime.SetEmbasamentoFiscal(r.EmbasamentoFiscal);
        regime.SetTipo(r.CodTipo);
        // Index 0 means the regime has no id yet: the test stops there without a search, and the
        // regime is inserted with an id from GeraId.
        if (r.Index != 0 && dao.BuscaPorId(r.Index)) {
            regime.SetId(r.Index);
            dao.Altera(regime);
        } else {
            regime.SetId(dao.GeraId());
            dao.Insere(regime);
        }
    }
}

void TPassosCadastroFilial::PGravaOptanteSimplesNFSe(const QString& CodEmpresa, int Valor)
{
    parametrosFilial::PGravaOptanteSimplesNFSe(conexao(), CodEmpresa, Valor);
}

// Runs once the branch is saved for the first time. The generators are created before
// PGravaUtilizaPreVenda, which may restart the pre-sale numbering, and the report models come
// last, one row for each entry of kRelatoriosDavPadrao.
void TPassosCadastroFilial::AposIncluir(const QString& CodEmpresa, const TDadosDependentesFilial& Dados)
{
    TCustomConnection* cn = conexao();
    PGravaOptanteSimplesNFSe(CodEmpresa, Dados.OptanteSimplesNFSe);
    TGenPDV gen(cn);
    for (const QString& nome : GeneratorsNovaFilial(CodEmpresa))
        gen.CriarGenerator(nome);
    parametrosFilial::PGravaParametrosPadraoFilial(cn, CodEmpresa, Dados.Estado);
    parametrosFilial::PAtualizaRegiaoMatriz(cn, CodEmpresa, Dados.Estado);
    PCriaComplementoProdutos(CodEmpresa);
    PConfiguraCodigoBeneficio(Dados.Estado);
    PGravaRegimesEspeciais(CodEmpresa, Dados.RegimesEspeciais);
    parametrosFilial::PCriaParametrosECF(cn, CodEmpresa);
    PGravaUtilizaPreVenda(CodEmpresa, Dados);
    for (const TRelatorioDavPadrao& r : kRelatoriosDavPadrao)
        PGravaRelatorioDAV(r.Codigo, QString::fromUtf8(r.Descricao), r.Personalizado, CodEmpresa);
}

void TPassosCadastroFilial::AposAlterar(const QString& CodEmpresa, const TDadosDependentesFilial& Dados)
{
    TCustomConnection* cn = conexao();
    PGravaOptanteSimplesNFSe(CodEmpresa, Dados.OptanteSimplesNFSe);
    parametrosFilial::PAtualizaRegiaoMatriz(cn, CodEmpresa, Dados.Estado);
    // Of the five generators of a new branch, only the pre-sale code one is requested again on a
    // change, and before PGravaUtilizaPreVenda runs.
    TGenPDV(cn).CriarGenerator(TGenPDV::NomeGeneratorFilial(TGenPDV::kGenCodigoPreVenda, CodEmpresa));
    PGravaRegimesEspeciais(CodEmpresa, Dados.RegimesEspeciais);
    PGravaUtilizaPreVenda(CodEmpresa, Dados);
    // This step works outside the transaction of the save. Being last, it is not reached when an
    // earlier step raises, so the benefit-code settings are then left as they were.
    PConfiguraCodigoBeneficio(Dados.Estado);
}

void TPassosCadastroFilial::AntesExcluir(const QString& CodEmpresa)
{
    TCustomConnection* cn = conexao();
    parametrosFilial::PExcluiParametrosECF(cn, CodEmpresa);
    TGenPDV gen(cn);
    // The names are built by NomeGeneratorFilial from the same prefixes as at creation, so the
    // generators dropped are those of this branch and not of another.
    for (const QString& prefixo : {TGenPDV::kGenDAV, TGenPDV::kGenCodigoPreVenda, kGenComanda})
        gen.ExcluirGenerator(TGenPDV::NomeGeneratorFilial(prefixo, CodEmpresa));
}
