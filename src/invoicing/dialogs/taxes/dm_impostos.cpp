/*
 * Loads the taxes of one product for one customer and operation by reading their rows through the
 * connection and filling a TImpostosProd. IPI is settled first, as both later paths share it. A
 * tax profile found for the product, branch, operation, fiscal class and segment then decides
 * ICMS, CSOSN and ISS and ends the load. Otherwise the customer's state gives a region, and the
 * product's column set for that region or for a special case supplies the ICMS. The parameter
 * objects taken at construction may be null, and their uses test for that.
 */
#include "invoicing/dialogs/taxes/dm_impostos.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_texto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QHash>
#include <QVariant>

namespace dmImpostosDetalhe {

// One row by its column names; an absent row reads empty.
class TLinha {
public:
    void Ler(QHash<QString, QVariant> Valores) { valores_ = std::move(Valores); }
    // Column names must match the row's keys exactly, including case. A name that is not in the
    // row gives an empty text, or 0 in Numero, with no error.
    QString Texto(const char* Coluna) const { return valores_.value(QString::fromLatin1(Coluna)).toString().trimmed(); }
    double Numero(const char* Coluna) const { return valores_.value(QString::fromLatin1(Coluna)).toDouble(); }

private:
    QHash<QString, QVariant> valores_;
};

}  // namespace dmImpostosDetalhe

using dmImpostosDetalhe::TLinha;

struct TdmImpostos::TLinhas {
    TLinha Cliente;
    TCdoperc Operacao;  // empty when the code is unknown
    TLinha Produto;
};

TdmImpostos::TdmImpostos(TSQLConnection* Conexao) : conexao_(Conexao)
{
    TParametrosBO* p = TParametrosBO::getInstancia();
    parafat_ = p->RetornaParafat();
    paracad_ = p->RetornaParacad();
    paranf_ = p->RetornaParanf();
}

TdmImpostos::~TdmImpostos() = default;

int TdmImpostos::RetornaRegiao(const QString& EstadoEnt, const QString& Estado) const
{
    // The delivery state wins over the main one when it is not blank. Lists are tried from 0 to 3,
    // so a state held by both list 1 and list 2 gives 1. A result of 0 means either region 0 or no
    // match, and callers cannot tell them apart.
    const QString uf = EstadoEnt.trimmed().isEmpty() ? Estado : EstadoEnt;
    if (!parafat_)
        return 0;
    const QString listas[] = {parafat_->GetRegiao00(), parafat_->GetRegiao01(), parafat_->GetRegiao02(),
                              parafat_->GetRegiao03()};
    for (int i = 0; i < 4; ++i)
        if (FContemTexto(uf, listas[i]))
            return i;
    return 0;
}

// The tests run from strongest to weakest: an exempt operation, then the withheld-only rule, then
// the product's own rate, then the default. With a product rate of 2 and a default of 5 the result
// is 2; with a product rate of 0 it is 5.
double TdmImpostos::RetornaAliquotaISS(const TLinhas& L) const
{
    if (L.Operacao.GetIsencaoiss() == QLatin1String("S"))
        return 0;
    // With this parameter on, a rate is given only when the session's branch has its ISS retention
    // flag at 1 and the customer is marked as withholding ISS. A branch that is not found also
    // gives 0.
    if (paranf_ && paranf_->GetDestacaisssomenteretido() == QLatin1String("S")) {
        const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao_).Busca(sessaoAtual::codigoFilial());
        if (!filial || filial->GetGeraRetencaoISS() != 1 || L.Cliente.Texto("RETEMISS") != QLatin1String("S"))
            return 0;
    }
    if (L.Produto.Numero("ALIQISS") > 0)
        return L.Produto.Numero("ALIQISS");
    const double padrao = paracad_ ? paracad_->GetIsspadrao() : 0;
    // The per-product lookup is reached only when the default is not above 0 and the installation
    // uses NFS-e; otherwise the default is returned even when it is 0.
    if (padrao > 0 || !configuracoesFiscais::FUtilizaNFSe(conexao_))
        return padrao;
    return consultasTributarias::FAliquotaISSProduto(conexao_, L.Produto.Texto("CODPROD"), sessaoAtual::codigoFilial());
}

void TdmImpostos::CarregaImpostos(const QString& CodProd, const QString& CodCliente, TImpostosProd& Impostos,
                                  bool ForcaICMS, const QString& CodOper)
{
    // The reset comes before the code arguments are read, so none of them may be a reference to a
    // string inside Impostos: it would be emptied here.
    Impostos = TImpostosProd();
    Impostos.Codprod = CodProd;
    TLinhas L;
    L.Cliente.Ler(TClienteDao(conexao_).ColunasDoCliente(CodCliente));
    if (std::unique_ptr<TCdoperc> operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(CodOper))
        L.Operacao = *operacao;
    L.Produto.Ler(TProdutoDaoImpl(conexao_).ColunasDoProduto(CodProd));
    Impostos.TipoProd = L.Produto.Texto("TIPOPROD");

    const QString tipoOperacao = L.Operacao.GetTpoperacao();
    if (tipoOperacao == QLatin1String("2") ||
        (tipoOperacao == QLatin1String("B") && L.Operacao.GetDevcmp() == QLatin1String("S")) ||
        L.Operacao.GetIpi() == QLatin1String("S")) {
        // Only one of the two IPI fields is filled, and the rate wins. ALIQIPI 10 with VALORIPI 3
        // gives AliqIPI 10 and leaves ValorIPI at 0.
        if (L.Produto.Numero("ALIQIPI") > 0)
            Impostos.AliqIPI = L.Produto.Numero("ALIQIPI");
        else
            Impostos.ValorIPI = L.Produto.Numero("VALORIPI");
    }

    const QString filial = sessaoAtual::codigoFilial();
    const QString segmento = L.Cliente.Texto("CODSEGMENTO");
    const QString clasfis = L.Produto.Texto("CODCLASFIS");
    // Same choice of state as in RetornaRegiao, so the profile path and the regional path judge
    // the customer by the same state.
    const QString uf =
        L.Cliente.Texto("ESTADOENT").trimmed().isEmpty() ? L.Cliente.Texto("ESTADO") : L.Cliente.Texto("ESTADOENT");
    TImpostoBO* motor = TImpostoBO::getInstancia(conexao_, filial);
    if (motor->CarregarPerfilImposto(CodProd, filial, CodOper, clasfis, segmento)) {
        TPerfilImpostoController* perfis = TPerfilImpostoController::getInstancia();
        // Must be asked with the same five keys as CarregarPerfilImposto above. The profile owns
        // the list of states, so ufs is valid only while perfil lives.
        const std::unique_ptr<TPerfilimposto> perfil =
            perfis->RetornaPerfilImposto(CodProd, filial, CodOper, clasfis, segmento);
        if (perfil && perfil->GetTributacoesUF()) {
            const TColPerfilimposto_tributacao_uf& ufs = *perfil->GetTributacoesUF();
            for (int i = 0; i < ufs.Count(); ++i) {
                const TPerfilimposto_tributacao_uf& linha = *ufs.GetItem(i);
                // The loop does not stop at a match, so if a state is listed twice the later row's
                // values remain.
                if (linha.GetUf() != uf)
                    continue;
                Impostos.CST = linha.GetCst();
                Impostos.AliqICMS = linha.GetAliqicms();
                Impostos.BaseICMS = linha.GetBaseicms();
                if (perfis->ConsiderarCSOSNPerfil())
                    Impostos.CSOSN = linha.GetCsosn().trimmed();
                else
                    motor->RetornaCSOSNProduto(CodCliente, CodProd, Impostos.CSOSN);
                Impostos.AliqISS = RetornaAliquotaISS(L);
            }
        }
        // The profile replaces the regional columns entirely. Regiao stays 0 and Mensagem empty on
        // this path whatever the state, so they say nothing about the customer here.
        return;
    }

    Impostos.Regiao = RetornaRegiao(L.Cliente.Texto("ESTADOENT"), L.Cliente.Texto("ESTADO"));
    static const char* const CodigosRegiao[] = {"CODTRIBUT00", "CODTRIBUT01", "CODTRIBUT02", "CODTRIBUT03"};
    // RetornaRegiao yields 0 to 3 only, which keeps this index inside the array. A further region
    // would need an entry here and in Regioes below.
    const char* codigoRegiao = CodigosRegiao[Impostos.Regiao];
    // Operation types other than these two leave AliqISS at 0 on this path. The CST set here is
    // provisional, as the column set chosen at the end may replace it.
    if (tipoOperacao == QLatin1String("1") || tipoOperacao == QLatin1String("4")) {
        Impostos.CST = L.Produto.Texto(codigoRegiao);
        Impostos.AliqISS = RetornaAliquotaISS(L);
    }
    motor->RetornaCSOSNProduto(CodCliente, CodProd, Impostos.CSOSN);

    if (L.Operacao.GetIcms() == QLatin1String("N") && !ForcaICMS) {
        Impostos.AliqICMS = 0;
        Impostos.BaseICMS = 0;
        Impostos.Mensagem.clear();
        // An operation without ICMS still gets a situation code: types 1 and 4 already have
        // theirs, and the others take the region's here.
        if (Impostos.CST.isEmpty())
            Impostos.CST = L.Produto.Texto(codigoRegiao);
        return;
    }
    // Codes starting with a capital P ignore the product's ICMS columns: default rate, full base,
    // CST 000. This comes after the test above, so an operation without ICMS keeps its zeros
    // unless ForcaICMS is set.
    if (CodProd.startsWith(QLatin1Char('P'))) {
        Impostos.AliqICMS = paracad_ ? paracad_->GetIcmspadrao() : 0;
        Impostos.BaseICMS = 100;
        Impostos.CST = QStringLiteral("000");
        return;
    }
    // The product's column set: aliquot, base, code, message.
    struct TConjunto {
        const char* Aliq;
        const char* Base;
        const char* Codigo;
        const char* Mensagem;
    };
    static const TConjunto Regioes[] = {
        {"ALIQICMSREG00", "BASEICMSREG00", "CODTRIBUT00", "MENSAGEM00"},
        {"ALIQICMSREG01", "BASEICMSREG01", "CODTRIBUT01", "MENSAGEM01"},
        {"ALIQICMSREG02", "BASEICMSREG02", "CODTRIBUT02", "MENSAGEM02"},
        {"ALIQICMSREG03", "BASEICMSREG03", "CODTRIBUT03", "MENSAGEM03"}};
    static const TConjunto Diversos{"ALIQICMSDIVERSOS", "BASEICMSDIVERSOS", "CODTRIBUTDIVERSOS", "MENSAGEMDIVERSOS"};
    static const TConjunto Diversos2{"ALIQICMSDIVERSOS2", "BASEICMSDIVERSOS2", "CODTRIBUTDIVERSOS2",
                                     "MENSAGEMDIVERSOS2"};
    const TConjunto* conjunto = nullptr;
    const QString tipoCliente = L.Cliente.Texto("TIPOCLIENTE").trimmed();
    const QString segmentoIcms = L.Produto.Texto("SEGMENTOICMDIVERSOS");
    // The first rule that holds wins, so the order matters. A customer in region 2 with PESSOA_FJ
    // "F", INSCEST not starting with "PR" and no matching customer type takes set 03, not set 02.
    if (paracad_ && paracad_->GetIcmsporregiao() == QLatin1String("N"))
        conjunto = &Regioes[0];
    else if (Impostos.Regiao == 0 && parafat_ && parafat_->GetTribunicaregiao00() == QLatin1String("S"))
        conjunto = &Regioes[0];
    else if (!tipoCliente.isEmpty() && FContemTexto(tipoCliente, L.Produto.Texto("TIPODIVERSOS")))
        conjunto = &Diversos;
    else if (L.Cliente.Texto("PESSOA_FJ") == QLatin1String("F") &&
             L.Cliente.Texto("INSCEST").left(2) != QLatin1String("PR"))
        conjunto = &Regioes[3];
    else if (!segmentoIcms.isEmpty() && !segmento.isEmpty() && segmentoIcms == segmento)
        conjunto = &Diversos2;
    else if (Impostos.Regiao <= 2)
        conjunto = &Regioes[Impostos.Regiao];
    // Reached without a set when the region is 3 and no earlier rule held. Rate and base then stay
    // 0, and the CST is the one given above for types 1 and 4, or empty.
    if (!conjunto)
        return;
    // All four values come from the same set, so rate, base, code and message agree. For a region
    // 2 customer under Diversos, CODTRIBUTDIVERSOS replaces the CODTRIBUT02 read earlier.
    Impostos.AliqICMS = L.Produto.Numero(conjunto->Aliq);
    Impostos.BaseICMS = L.Produto.Numero(conjunto->Base);
    Impostos.CST = L.Produto.Texto(conjunto->Codigo);
    Impostos.Mensagem = L.Produto.Texto(conjunto->Mensagem);
}
