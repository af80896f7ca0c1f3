/*
 * Collects the settings that steer the DANFE from several parameter records into one TOpcoesDanfe.
 * Ler is the way to the whole set; the small readers answer one switch each, and Ler calls them
 * too, so both give the same answer. A record that is not found leaves its options at the defaults
 * of TOpcoesDanfe, and the small readers then answer false.
 */
#include "nfe/danfe/opcoes_danfe.h"

#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

std::shared_ptr<const TParanfe> paranfeDanfe(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    // The result may be null, so each caller tests it before reading a field.
    return TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
}

// Only a capital "S", with or without blanks around it, means yes; an empty text or "s" means no.
bool simDanfe(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

// A decimals setting outside 2 to 4 counts 2.
int decimaisDanfe(int Valor) { return Valor < 2 || Valor > 4 ? 2 : Valor; }

}  // namespace

bool TOpcoesDanfeBO::FImpDecimaisIPI(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    return p && simDanfe(p->GetImpdecimaisipi());
}

bool TOpcoesDanfeBO::FImpDescontoItem(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    return p && simDanfe(p->GetImpdescontoitem());
}

bool TOpcoesDanfeBO::FMostrarCodClienteDanfe(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    // This setting is a number, not an "S" text: 1 switches it on, and other values leave it off.
    return p && p->GetMostrarcodclientedanfe() == 1;
}

bool TOpcoesDanfeBO::FImprimeTotalItemPaisagemDesc(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    return p && p->GetImprimeTotalItemPaisagemDesc() == 1;
}

bool TOpcoesDanfeBO::FImpRefFabricante(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    return p && simDanfe(p->GetImreffabricante());
}

bool TOpcoesDanfeBO::FImpDescCodANP(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    const auto p = paranfeDanfe(CodEmpresa, Conexao);
    return p && simDanfe(p->GetImdesccodanp());
}

bool TOpcoesDanfeBO::FSubsTribSaida(TSQLConnection* Conexao)
{
    // Read from the general record, without a company code, so the answer is the same for each
    // company.
    const auto p = TParametrosBO::get(Conexao)->RetornaParacad();
    return p && simDanfe(p->GetSubstribsaida());
}

TOpcoesDanfe TOpcoesDanfeBO::Ler(const QString& CodEmpresa, TSQLConnection* Conexao)
{
    TOpcoesDanfe o;
    TParametrosBO* bo = TParametrosBO::get(Conexao);
    // The options in this block depend on the company's record. Those after it come from other
    // records and are read even when this one is missing.
    if (const auto p = paranfeDanfe(CodEmpresa, Conexao)) {
        o.DanfePaisagem = simDanfe(p->GetDanfepaisagem());
        o.ImpReferencia = simDanfe(p->GetImpreferencia());
        // The switches that have a reader of their own are read through it.
        o.ImpDescontoItem = FImpDescontoItem(CodEmpresa, Conexao);
        o.ImprimeTotalItemPaisagemDesc = FImprimeTotalItemPaisagemDesc(CodEmpresa, Conexao);
        o.ImpDecimaisIPI = FImpDecimaisIPI(CodEmpresa, Conexao);
        o.MostrarCodClienteDanfe = FMostrarCodClienteDanfe(CodEmpresa, Conexao);
        o.ImpRefFabricante = FImpRefFabricante(CodEmpresa, Conexao);
        o.ImpDescCodANP = FImpDescCodANP(CodEmpresa, Conexao);
        o.ImpCstComoCsosn = simDanfe(p->GetImpcstcomocsosndanfe());
        o.ImpHoraSaida = simDanfe(p->GetImphorasaida());
        o.ImpDanfeDireto = simDanfe(p->GetImpdanfedireto());
        o.EnvioPDF = simDanfe(p->GetEnviopdf());
        o.UrlConsulta = p->GetURLCONSQVDDERARODEVIZ();
        o.CampoLivre1 = p->GetCampolivre1();
        o.CampoLivre2 = p->GetCampolivre2();
        o.DiretorioXML = p->GetDiretorioxml();
        o.Logotipo = p->GetLogotipo();
        o.TermoAgrotoxico = p->GetTermoagrotoxico();
    }
    // Stays outside the block above because its record is a different one. FMontaItens needs this
    // switch to print the Iva column with a value.
    o.SubsTribSaida = FSubsTribSaida(Conexao);
    if (const auto p = bo->RetornaParanf())
        o.QuebraLinhaDadosAdicionais = p->GetQuebraLinhaDadosAdicionais();
    if (const auto p = bo->RetornaParatlm()) {
        o.UtilizaQuantidadeAdicional = p->GetUtiliza_Quantidade_Adicional() == 1;
        o.ConcatenarProdutoGrade = p->GetConcatenar_Produto_Grade();
        // A stored 0 or 5 becomes 2, while 3 stays. The default of TOpcoesDanfe holds when there
        // is no record, and does not pass through this limit.
        o.DecimaisQtde = decimaisDanfe(p->GetDecimaisqtdedignf());
    }
    if (const auto p = bo->RetornaParafat())
        o.DecimaisPreco = decimaisDanfe(p->GetDecimaisprecodignf());
    const TLinhaParaDivEmp nt = bo->RetornaParaDivEmp(CodEmpresa, QStringLiteral("DATA_NT_2024.0107"));
    // The date is set only when the company has this entry; the time part is dropped.
    if (nt)
        o.DataNT2024 = nt->GetCampoDate().date();
    return o;
}
