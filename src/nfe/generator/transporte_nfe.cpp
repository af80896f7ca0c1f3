/*
 * Writes the transp group of an NF-e: who pays the freight, the carrier, its vehicle and the
 * volumes. PGerarTransporte attaches the group first and then fills it from the carrier's record
 * and from the transport record of the invoice, each part being left out when its data is missing.
 * FGeraVeiculoTransporte decides from layout, date and kind of operation whether the vehicle may
 * appear, and two small lookups supply the state and the RNTC of a plate. In the layout transp
 * follows total, so this step has to run after the totals.
 */
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/transportadoras/veiculos_dao.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"

#include <libxml/tree.h>

namespace transporteNFeDetalhe {


// An unknown city gives an empty code, so two unknown cities compare as equal.
QString municipioDe(TGeracaoNFe& G, const QString& CodCidade)
{
    const TCidades* c = G.cidade(CodCidade);
    return c ? c->GetCodmunicipio().trimmed() : QString();
}

}  // namespace transporteNFeDetalhe

QString TClassGerarXmlNfe::FUFPlacaVeiculo(TSQLConnection* Conexao, const QString& Placa)
{
    return TConsultasGeracaoNFe(Conexao).UFPlacaVeiculo(Placa).trimmed();
}

// Hyphens and slashes are removed just to see whether anything is left: "-/" counts as no RNTC,
// while "12-34" is returned with its hyphen, as stored.
QString TClassGerarXmlNfe::FRetornaRNTC(TSQLConnection* Conexao, const QString& Placa)
{
    const QString rntc = TVeiculosDao(Conexao).RetornaRNTC(Placa);
    QString limpo = rntc;
    limpo.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return limpo.trimmed().isEmpty() ? QString() : rntc;
}

// Answers true when the vehicle group may be written. Only layout 4.00 from the configured date on
// brings restrictions; before that the operation code is not even read.
bool TGeradorNFe::FGeraVeiculoTransporte()
{
    if (g_.paranfeLogada->GetVersaolayout().trimmed() != QLatin1String("4.00"))
        return true;
    TParametrosBO* parametros = g_.parametros.get();
    if (relogio::hoje() < parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date())
        return true;
    // The first digit of the operation code drives the tests below, so a missing one stops the
    // generation. "X102" raises the message with 'X' in it. The test for an empty code must stay
    // first, because nop[0] needs a character.
    const QString nop = g_.campo("NOP");
    if (nop.isEmpty() || !nop[0].isDigit())
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(nop.left(1)));
    const int digito = nop[0].digitValue();
    // Codes beginning with 2 or 6 are operations with another state, for which the vehicle is left
    // out.
    if (digito == 2 || digito == 6)
        return false;
    if (digito == 1 || digito == 5) {
        const QString estados =
            parametros->RetornaParaDiv(QStringLiteral("UF_GERAVEICULOTRANSPORTE"))->GetCampoString();
        const QString codCidadeCliente = TClienteDao(g_.conexao).RetornaCodCidade(g_.campo("CODCLIENTE"));
        const QString municipioCliente = transporteNFeDetalhe::municipioDe(g_, codCidadeCliente);
        const QString municipioFilial = transporteNFeDetalhe::municipioDe(g_, g_.filialLogada->GetCodcidade());
        // Within the state the vehicle is left out if the branch's state is in the configured list
        // and the goods go to another city; BA is exempt even when listed. The list is searched as
        // plain text, and since any text contains the empty string, an empty state has to be
        // excluded first.
        if (!g_.ufFilialLogada.isEmpty() && estados.contains(g_.ufFilialLogada) && municipioCliente != municipioFilial
            && g_.ufFilialLogada != QLatin1String("BA"))
            return false;
    }
    return true;
}

// The carrier and its vehicle depend on a carrier code in the header, whereas the volumes are
// written without one too.
void TGeradorNFe::PGerarTransporte(const QString& TipoAjuste)
{
    xmlDocPtr d = g_.documento;
    const auto escreve = [d](xmlNodePtr No, const char* Nome, const QString& Valor) {
        Nfe::PAdicionarTag(d, No, QString::fromLatin1(Nome), Valor.trimmed());
    };
    // Stored freight types are one higher than the layout's codes: "1" becomes "0" and "5" becomes
    // "4". Anything else, an empty type included, becomes "9", no freight.
    static const QHash<QString, QString> modos = {{QStringLiteral("1"), QStringLiteral("0")},
                                                  {QStringLiteral("2"), QStringLiteral("1")},
                                                  {QStringLiteral("3"), QStringLiteral("2")},
                                                  {QStringLiteral("4"), QStringLiteral("3")},
                                                  {QStringLiteral("5"), QStringLiteral("4")}};
    QString modFrete = modos.value(g_.campo("TIPOFRETE"), QStringLiteral("9"));
    // Adjustment and ST refund invoices move no goods, so they get "9" whatever the header says.
    if (TipoAjuste == QLatin1String("1") || TipoAjuste == QLatin1String("4") || g_.operacao->GetNfajusteicmsst() == 3
        || g_.ressarcimentoICMSST)
        modFrete = QStringLiteral("9");
    xmlNodePtr transp = Nfe::FCriarElemento(d, QStringLiteral("transp"));
    escreve(transp, "modFrete", modFrete);
    Nfe::PAdicionarNo(g_.infNFe, transp);

    const QString codTransp = g_.campo("CODTRANSPT");
    if (!codTransp.isEmpty()) {
        auto transportadora = TTransptDao(g_.conexao).RetornaTransportadora(codTransp);
        // A code without a record is replaced by an empty carrier, so the code below can read t
        // without testing for null.
        if (!transportadora)
            transportadora = std::make_unique<TTranspt>();
        const TTranspt& t = *transportadora;
        xmlNodePtr transporta = Nfe::FCriarElemento(d, QStringLiteral("transporta"));
        const QString cgc = t.GetCgccpf().trimmed();
        // Length decides the kind of document: 13 characters are taken as a CNPJ that lost a zero
        // and padded to 14, and 10 as a CPF padded to 11.
        if (cgc.size() > 11)
            escreve(transporta, "CNPJ", FStrZero(cgc, 14));
        else
            escreve(transporta, "CPF", FStrZero(cgc, 11));
        escreve(transporta, "xNome", t.GetNome());
        escreve(transporta, "IE", t.GetInscest());
        QString endereco;
        // Blank parts are skipped together with their separator: "Rua A", "" and "Centro" give
        // "Rua A, Centro". The result is cut to 60 characters, the layout's limit for xEnder.
        for (const QString& parte : {t.GetEndereco(), t.GetNumero(), t.GetBairro()}) {
            if (parte.trimmed().isEmpty())
                continue;
            endereco += (endereco.isEmpty() ? QString() : QStringLiteral(", ")) + parte.trimmed();
        }
        escreve(transporta, "xEnder", endereco.left(60));
        if (!t.GetCodcidade().trimmed().isEmpty())
            if (const TCidades* c = g_.cidade(t.GetCodcidade()))
                escreve(transporta, "xMun", Nfe::FRemoveAcentos(c->GetCidade()));
        escreve(transporta, "UF", t.GetEstado());
        Nfe::PAdicionarNo(transp, transporta);

        if (FGeraVeiculoTransporte()) {
            const auto dados = TTranspnfDao(g_.conexao).RetornarTranspnf(g_.codEmpresa, g_.numNF, g_.serie);
            QString placa, uf, rntc;
            // The plate recorded for this invoice goes first. If its state is blank, the carrier's
            // state fills in.
            if (dados && !dados->GetPlaca().trimmed().isEmpty()) {
                placa = dados->GetPlaca();
                uf = dados->GetUfplaca().trimmed().isEmpty() ? t.GetEstado() : dados->GetUfplaca();
                rntc = dados->GetRntc();
            } else if (!t.GetPlaca().trimmed().isEmpty()) {
                const QString ufPlaca = Nfe::FUFPlacaVeiculo(g_.conexao, t.GetPlaca().trimmed());
                const QString rntcPlaca = Nfe::FRetornaRNTC(g_.conexao, t.GetPlaca().trimmed());
                // The carrier's usual plate is used only if both its state and its RNTC are known.
                // Otherwise placa stays empty and no vehicle group is written.
                if (!ufPlaca.isEmpty() && !rntcPlaca.trimmed().isEmpty()) {
                    placa = t.GetPlaca();
                    uf = ufPlaca;
                    rntc = rntcPlaca;
                }
            }
            if (!placa.isEmpty()) {
                xmlNodePtr veiculo = Nfe::FCriarElemento(d, QStringLiteral("veicTransp"));
                escreve(veiculo, "placa", placa);
                escreve(veiculo, "UF", uf);
                escreve(veiculo, "RNTC", rntc);
                Nfe::PAdicionarNo(transp, veiculo);
            }
        }
    }

    // Read again outside the carrier's block, since the volumes do not depend on a carrier or on
    // the vehicle rule.
    const auto volumes = TTranspnfDao(g_.conexao).RetornarTranspnf(g_.codEmpresa, g_.numNF, g_.serie);
    if (!volumes)
        return;
    const TTranspnf& v = *volumes;
    // One filled field is enough to open the group. An invoice with just a gross weight gets a vol
    // with pesoB, and one with nothing filled gets no vol.
    const bool temVolume = v.GetQtdvolumes() > 0 || !v.GetEspecie().trimmed().isEmpty()
                           || !v.GetMarcavolume().trimmed().isEmpty() || !v.GetNumeracaovolume().trimmed().isEmpty()
                           || !v.GetNumerolacre().trimmed().isEmpty() || v.GetPesoliq() > 0 || v.GetPesobruto() > 0;
    if (!temVolume)
        return;
    xmlNodePtr vol = Nfe::FCriarElemento(d, QStringLiteral("vol"));
    // The conversion drops any fraction, so the count is tested after it and a quantity below one
    // writes no qVol.
    const int quantidade = int(v.GetQtdvolumes());
    if (quantidade > 0)
        escreve(vol, "qVol", QString::number(quantidade));
    escreve(vol, "esp", v.GetEspecie());
    escreve(vol, "marca", v.GetMarcavolume());
    escreve(vol, "nVol", v.GetNumeracaovolume());
    if (v.GetPesoliq() > 0)
        escreve(vol, "pesoL", Nfe::FFormataNumero(v.GetPesoliq(), 3));
    if (v.GetPesobruto() > 0)
        escreve(vol, "pesoB", Nfe::FFormataNumero(v.GetPesobruto(), 3));
    Nfe::PAdicionarNo(transp, vol);
    // In the layout the seals belong inside vol and after the weights, so they are added last and
    // to vol, not to transp.
    if (!v.GetNumerolacre().trimmed().isEmpty()) {
        xmlNodePtr lacres = Nfe::FCriarElemento(d, QStringLiteral("lacres"));
        escreve(lacres, "nLacre", v.GetNumerolacre());
        Nfe::PAdicionarNo(vol, lacres);
    }
}
