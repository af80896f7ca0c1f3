#include "invoicing/issuing/impostos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "rotinas/consultas_tributarias.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// --- added by checks and numbering ---
namespace {
void focarSeHabilitado(IVisaoFatura& v, const QString& Controle)
{
    if (v.Habilitado(Controle) && v.Visivel(Controle))
        v.Focar(Controle);
}
}  // namespace

bool TImpostosFatura::FValidaPercentualINSS()
{
    IVisaoFatura& v = m_.Visao();
    QString texto = v.Texto(u"edINSS"_s).trimmed();
    if (texto.isEmpty()) {
        texto = u"0,00"_s;
        v.DefinirTexto(u"edINSS"_s, texto);
    }
    if (texto.startsWith(u'-')) {
        TMessageUtil::MostrarAlerta(u"O percentual não pode ser negativo."_s);
        v.DefinirTexto(u"edINSS"_s, formatoBR::numero(0, 2));
        v.Focar(u"edINSS"_s);
        return false;
    }
    if (m_.FSolicitaInssRetido && formatoBR::lerNumero(texto).value_or(0) > 100) {
        TMessageUtil::MostrarAlerta(u"O percentual de INSS não pode ser maior que 100%."_s);
        v.Focar(u"edINSS"_s);
        return false;
    }
    return true;
}

bool TImpostosFatura::FConfirmaAliquotaISSZerada()
{
    if (m_.Visao().Texto(u"CheckImprimir"_s) != u"S"_s)
        return true;
    QStringList servicos;
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        QString tipo;
        consultasTributarias::FTipoProduto(item.GetCodprod(), m_.Conexao(), tipo);
        if (tipo == u"S"_s && !(item.GetAliqiss() > 0))
            servicos << item.GetCodprod();
    }
    if (servicos.isEmpty())
        return true;
    const TCliente* cliente = m_.Entrada().Cliente();
    const bool naoRetem = cliente && cliente->GetRetemiss().trimmed() == u"N"_s;
    if (m_.FUsaNFSe) {
        auto paranfse = TParametrosBO::get(m_.Conexao())->RetornaParanfse();
        if (paranfse && (paranfse->GetALIQISSPREFEITURA() == 1 || (paranfse->GetALIQISSPREFEITURA() == 2 && naoRetem)))
            return true;
    }
    TVendaNF* venda = m_.Documento();
    if (venda && venda->TipoNota == 1)
        // The municipality's own rule for service invoices comes with the
        // service retentions.
        registroDetalhe::naoImplementada();
    const TPedidoc* cab = m_.Entrada().PedidoC();
    if (cab && cab->GetTipopedidoimportado() == u"56"_s)
        return true;
    return TMessageUtil::Perguntar(
        u"Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja continuar?.\r Abaixo "
        "o(s) código(s) do(s) serviço(s):\n\r"_s
        + servicos.join(u","_s) + u"."_s);
}

bool TImpostosFatura::FOperacaoImportacao()
{
    const TCamposEntrada c = m_.Entrada().Campos();
    const auto importa = [](const QString& Cfop) { return Cfop.mid(0, 1) == u"3"_s || Cfop.mid(5, 1) == u"3"_s; };
    const TCdoperc* op = m_.Entrada().CdOperc();
    return (importa(c.CFOPCabec) || importa(c.CFOPCabec2)) && !(op && op->GetDevvenda() == u"S"_s);
}

bool TImpostosFatura::FValidaAliquotaFCP()
{
    IVisaoFatura& v = m_.Visao();
    if (!v.Habilitado(u"edtAliqFCP"_s))
        return true;
    const QString nome = v.Texto(u"chkFCPST"_s) == u"S"_s ? u"FCP ST"_s : u"FCP"_s;
    const double aliquota = formatoBR::lerNumero(v.Texto(u"edtAliqFCP"_s).trimmed()).value_or(0);
    if (aliquota > 100) {
        TMessageUtil::MostrarAlerta(u"A alíquota de "_s + nome + u" não pode ser maior que 100%."_s);
        v.DefinirTexto(u"edtAliqFCP"_s, QString());
        focarSeHabilitado(v, u"edtAliqFCP"_s);
        return false;
    }
    if (aliquota <= 0) {
        TMessageUtil::MostrarAlerta(u"A alíquota de "_s + nome + u" não pode ser menor ou igual a zero."_s);
        v.DefinirTexto(u"edtAliqFCP"_s, formatoBR::numero(0, 2));
        focarSeHabilitado(v, u"edtAliqFCP"_s);
        return false;
    }
    return true;
}

bool TImpostosFatura::FValidaAliquotaICMS()
{
    IVisaoFatura& v = m_.Visao();
    const double aliquota = formatoBR::lerNumero(v.Texto(u"edtAliqIcms"_s).trimmed()).value_or(0);
    if (aliquota > -0.01 && aliquota < 100.01)
        return true;
    v.DefinirTexto(u"edtAliqIcms"_s, QString());
    TMessageUtil::MostrarAlerta(
        u"O valor informado para a Alíquota de ICMS precisa ser maior\rou igual a 0 e menor "
        "que 100%."_s);
    focarSeHabilitado(v, u"edtAliqIcms"_s);
    return false;
}

void TImpostosFatura::PCalculaSTItem(const TPedidoi& Item, TResultadoSTItem& Resultado)
{
    Resultado = {};
    TDigitacaoEmissaoNfBO* documento = m_.Entrada().GetDigitacaoEmissaoNfBO();
    if (!documento)
        return;
    if (const auto* item = documento->LocalizarItem({Item.GetCodprod(), Item.GetCodgrade()})) {
        Resultado.BaseST = item->VlrBaseIcmsST();
        Resultado.ValorST = item->VlrIcmsST();
    }
}

bool TImpostosFatura::FVerificaSomaST(TVendaNF* Venda)
{
    if (!Venda || !Venda->vItens || Venda->vItens->Count() == 0)
        return true;
    // Which items stay out of the ST sum is decided with the items' ST.
    registroDetalhe::naoImplementada();
}
