// The header's small services: customer tests, change handlers, order
// navigation, header checks, field enabling, operation rights, the in-use
// mark of an order and the CFOP against the destination state.
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"


#include "core/db/sql_connection.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/inscricao_estadual.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/consultas_documento_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/parcpedc_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/compclie.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/pedidos/servicos/controleentrega_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <cmath>

using namespace Qt::StringLiterals;

QDate TCabecalhoDigEmNf::dataMovimento() const
{
    const QDate d = formatoBR::lerData(ValoresLogin().DataMovimento);
    return d.isValid() ? d : relogio::hoje();
}

void TCabecalhoDigEmNf::somenteNumeros(const QString& Controle)
{
    auto& v = m_.Visao();
    const QString texto = v.Texto(Controle);
    const QString digitos = FSomenteNumeros(texto);
    if (digitos != texto)
        v.DefinirTexto(Controle, digitos);
}

// --- customer tests, change handlers and order navigation -----------------

double TCabecalhoDigEmNf::FTotalDebitoVencido(const QString& CodEmpresa, const QString& CodCliente)
{
    return TDocurecDao(m_.Conexao())
        .TotalDebitoVencido(CodEmpresa, FStrZero(CodCliente, 8), QDateTime(dataMovimento(), QTime(0, 0)));
}

void TCabecalhoDigEmNf::PMostraInfCliente()
{
    auto paratlm = parametrosBO().RetornaParatlm();
    const int modo = paratlm ? paratlm->GetMostrainfcliente() : 0;
    const QString cliente = m_.Visao().Texto(u"CodCliente"_s).trimmed();
    if (modo == 0 || cliente.isEmpty())
        return;
    const digEmNf::TCreditoCliente credito = digEmNf::CreditoDoCliente(m_.Conexao(), filial(), cliente);
    const double vencido = FTotalDebitoVencido(filial(), cliente);
    if (modo == 1 && vencido == 0 && credito.Credito >= 0)
        return;
    const QString mascara = u"###,##0.00"_s;
    TMessageUtil::MostrarInformacao(u"Informações do cliente:\r\rLimite de crédito:  R$ "_s
                                    + FFormataMascara(mascara, credito.Limite) + u".\rCrédito utilizado:  R$ "_s
                                    + FFormataMascara(mascara, credito.Debito) + u".\rCrédito disponível: R$ "_s
                                    + FFormataMascara(mascara, credito.Credito) + u".\rTotal em atraso:    R$ "_s
                                    + FFormataMascara(mascara, vencido) + u"."_s);
}

bool TCabecalhoDigEmNf::FValidaCPFCNPJCliente()
{
    if (!cliente_)
        return true;
    const TCliente& c = *cliente_;
    const QString cod = c.GetCodcliente().trimmed();
    auto parafat = parametrosBO().RetornaParafat();
    if (cod == u"00000000"_s || cod == u"99999999"_s || c.GetEstado() == u"EX"_s)
        return true;
    if (parafat && (parafat->GetGeranfclienteav() == S || cod == parafat->GetClienteav().trimmed()))
        return true;
    if (FValidaCPFCNPJ(FSomenteNumeros(c.GetCgccpf()), c.GetPessoa_fj()))
        return true;
    TMessageUtil::MostrarAlerta(c.GetPessoa_fj() != u"J"_s ? u"CPF do cliente inválido."_s
                                                            : u"CNPJ do cliente inválido."_s);
    auto paracad = parametrosBO().RetornaParacad();
    return !(paracad && paracad->GetBloqcgcinvcli() == S);
}

bool TCabecalhoDigEmNf::FValidaIECliente()
{
    if (!cliente_)
        return true;
    const TCliente& c = *cliente_;
    // Only the letters a to z are raised: "não inscrito" keeps its
    // accented letter and goes on to the check digits.
    QString ie = c.GetInscest().trimmed();
    for (QChar& ch : ie)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 32);
    if (c.GetPessoa_fj() == u"F"_s || c.GetEstado() == u"EX"_s || ie == u"ISENTO"_s || ie == u"NAO INSCRITO"_s
        || ie == u"NÃO INSCRITO"_s)
        return true;
    auto parafat = parametrosBO().RetornaParafat();
    if (parafat && parafat->GetGeranfclienteav() == S
        && c.GetCodcliente().trimmed() == parafat->GetClienteav().trimmed())
        return true;
    auto paracad = parametrosBO().RetornaParacad();
    const bool bloqueia = paracad && paracad->GetBloqieinvcli() == S;
    if (!ie.isEmpty()) {
        if (FValidaInscricaoEstadual(ie, c.GetEstado()))
            return true;
        TMessageUtil::MostrarAlerta(u"Inscrição estadual do cliente inválida."_s);
        return !bloqueia;
    }
    if (!m_.GravacaoCab().EmiteNFe() || m_.RegimeAmbiente().FAmbienteProducao()) {
        TMessageUtil::MostrarInformacao(u"Cliente com inscrição estadual em branco."_s);
        return !bloqueia;
    }
    return true;
}

bool TCabecalhoDigEmNf::navegaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                     const QString& CodPedidoAtual, bool Proximo, QString& CodPedidoEncontrado)
{
    TPedidocDaoImpl dao(m_.Conexao());
    CodPedidoEncontrado = dao.CodigoPedidoVizinho(FStrZero(CodEmpresa, 2), TipoPedido, CodPedidoAtual, Proximo,
                                                  parametros::CodigosOperacoesDoUsuario(m_.Conexao(), usuario()));
    m_.PedidoC().reset();
    if (CodPedidoEncontrado.isEmpty())
        return false;
    if (auto p = dao.RetornaPedido(FStrZero(CodEmpresa, 2), TipoPedido, CodPedidoEncontrado, false))
        m_.PedidoC() = *p;
    return true;
}

void TCabecalhoDigEmNf::FProximoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedidoAtual, QString& CodPedidoEncontrado)
{
    navegaPedido(CodEmpresa, TipoPedido, CodPedidoAtual, true, CodPedidoEncontrado);
}

void TCabecalhoDigEmNf::FPedidoAnterior(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedidoAtual, QString& CodPedidoEncontrado)
{
    navegaPedido(CodEmpresa, TipoPedido, CodPedidoAtual, false, CodPedidoEncontrado);
}

void TCabecalhoDigEmNf::CodTransptChange()
{
    somenteNumeros(u"CodTranspt"_s);
    m_.Visao().DefinirTexto(u"MostraTransportadora"_s, m_.Visao().Texto(u"CodTranspt"_s));
}

void TCabecalhoDigEmNf::CodVendedorChange()
{
    somenteNumeros(u"CodVendedor"_s);
    m_.Visao().DefinirTexto(u"MostraVendedor"_s, m_.Visao().Texto(u"CodVendedor"_s));
}

void TCabecalhoDigEmNf::CodVendedor2Change()
{
    somenteNumeros(u"CodVendedor2"_s);
    m_.Visao().DefinirTexto(u"MostraVendedor2"_s, m_.Visao().Texto(u"CodVendedor2"_s));
}

void TCabecalhoDigEmNf::TipoVendaChange()
{
    auto& v = m_.Visao();
    somenteNumeros(u"TipoVenda"_s);
    v.DefinirTexto(u"MostraTipoVenda"_s, v.Texto(u"TipoVenda"_s));
    if (!v.Habilitado(u"CodPrazo"_s))
        for (const QString& c : {u"CodPrazo"_s, u"MostraPrazo"_s, u"LbPrazo"_s, u"BtIncluirPrazo"_s})
            v.Habilitar(c, true);
}

void TCabecalhoDigEmNf::CodOperChange()
{
    auto& v = m_.Visao();
    somenteNumeros(u"CodOper"_s);
    if (v.Texto(u"CodOper"_s).isEmpty()) {
        v.DefinirTexto(u"MostraOperacao"_s, QString());
        v.DefinirTexto(u"CFOPCabec"_s, QString());
        v.DefinirTexto(u"CFOPCabec2"_s, QString());
    }
}

void TCabecalhoDigEmNf::ObservacaoChange()
{
    if (m_.GravacaoCab().Observacoes().isEmpty())
        m_.GravacaoCab().DefinirObservacoes(QStringList(1));
    m_.GravacaoCab().DefinirObservacao(0, m_.Visao().Texto(u"Observacao"_s));
}

void TCabecalhoDigEmNf::BtObsClick()
{
    QStringList linhas = m_.GravacaoCab().Observacoes();
    while (linhas.size() < 3)
        linhas.append(QString());
    linhas[0] = m_.Visao().Texto(u"Observacao"_s);
    m_.GravacaoCab().DefinirObservacoes(linhas);
    TMotorDigEmNf::Dialogos().ObservacaoEmNf(linhas[0], linhas[1], linhas[2]);
    m_.GravacaoCab().DefinirObservacoes(linhas);
    // The header's edit shows the first line as the window left it.
    const QString primeira = linhas[0];
    m_.Visao().DefinirTexto(u"Observacao"_s, primeira);
    m_.GravacaoCab().DefinirObservacao(0, primeira);
}

void TCabecalhoDigEmNf::btPedVendClick() { TMotorDigEmNf::Dialogos().PedidosPorVendedor(); }

void TCabecalhoDigEmNf::MostraTransportadoraClick()
{
    const QString valor = m_.Visao().Texto(u"MostraTransportadora"_s);
    if (!valor.isEmpty())
        m_.Visao().DefinirTexto(u"CodTranspt"_s, valor);
}

// --- header lists and checks -------------------------------------------------

namespace {

// Code and name of each row, trimmed.
QList<QPair<QString, QString>> aparados(QList<QPair<QString, QString>> Lista)
{
    for (auto& [codigo, nome] : Lista) {
        codigo = codigo.trimmed();
        nome = nome.trimmed();
    }
    return Lista;
}

}  // namespace

void TCabecalhoDigEmNf::PAbreListasCabecalho()
{
    QList<QPair<QString, QVariant>> params;
    const QString condicao = condicaoOperacoes(params);
    listaOperacoes_.clear();
    if (auto lista = TCdopercDaoImpl(m_.Conexao()).Lista(TCondicaoSQL(u"WHERE "_s + condicao, params)))
        for (const TCdoperc* op : lista->Itens())
            listaOperacoes_.append({op->GetCodoper(), op->GetDescricao()});
    std::stable_sort(listaOperacoes_.begin(), listaOperacoes_.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    listaVendedores_ = aparados(TVendedorDaoImpl(m_.Conexao()).AtivosPorNome());
    listaTransportadoras_.clear();
    for (const TTransportadoraListada& t : TTransptDao(m_.Conexao()).ListaPorNome())
        listaTransportadoras_.append({t.CodTranspt, t.Nome});
    listaPrazos_ = aparados(TCondpagDaoImpl(m_.Conexao()).PrazosAtivos());
    PAbreTiposVenda(false);
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirLista(u"MostraOperacao"_s, listaOperacoes_);
    v.DefinirLista(u"MostraVendedor"_s, listaVendedores_);
    v.DefinirLista(u"MostraVendedor2"_s, listaVendedores_);
    v.DefinirLista(u"MostraTransportadora"_s, listaTransportadoras_);
    v.DefinirLista(u"MostraPrazo"_s, listaPrazos_);
}

bool TCabecalhoDigEmNf::entraNaLista(const QString& Codigo, const QString& Lookup,
                                     const QList<QPair<QString, QString>>& Lista)
{
    auto& v = m_.Visao();
    const QString codigo = v.Texto(Codigo).trimmed();
    if (!codigo.isEmpty()) {
        v.DefinirTexto(Lookup, codigo);
        return false;
    }
    if (!saiuComEnter())
        return false;
    if (!Lista.isEmpty())
        v.DefinirTexto(Lookup, Lista.first().first);
    return true;
}

bool TCabecalhoDigEmNf::MostraOperacaoEnter()
{
    return entraNaLista(u"CodOper"_s, u"MostraOperacao"_s, listaOperacoes_);
}

bool TCabecalhoDigEmNf::MostraVendedorEnter()
{
    return entraNaLista(u"CodVendedor"_s, u"MostraVendedor"_s, listaVendedores_);
}

bool TCabecalhoDigEmNf::MostraVendedor2Enter()
{
    return entraNaLista(u"CodVendedor2"_s, u"MostraVendedor2"_s, listaVendedores_);
}

bool TCabecalhoDigEmNf::MostraTransportadoraEnter()
{
    return entraNaLista(u"CodTranspt"_s, u"MostraTransportadora"_s, listaTransportadoras_);
}

void TCabecalhoDigEmNf::PAbreTiposVenda(bool SomenteAtivos)
{
    listaTiposVenda_ = aparados(TTipovendaDao(m_.Conexao()).ListaPorDescricao(SomenteAtivos));
    m_.Visao().DefinirLista(u"MostraTipoVenda"_s, listaTiposVenda_);
}

bool TCabecalhoDigEmNf::FTipoVendaAtivo(const QString& CodTVenda)
{
    if (CodTVenda.trimmed().isEmpty())
        return true;
    return TTipovendaDao(m_.Conexao()).RetornaTipovenda(CodTVenda, true) != nullptr;
}

bool TCabecalhoDigEmNf::FPrazoValido(const QString& CodPrazo)
{
    return TCondpagDaoImpl(m_.Conexao()).ExistePrazo(CodPrazo, modoEdicao(m_.Quadro().OpcaoCab()));
}

bool TCabecalhoDigEmNf::FOrcamentoRecebidoCaixa(const QString& CodOrc, const QString& CodEmpresa)
{
    return digEmNf::OrcamentoRecebidoCaixa(m_.Conexao(), CodEmpresa, CodOrc);
}

bool TCabecalhoDigEmNf::FDataNoPeriodoCaixa(const QString& Data)
{
    const auto periodo = TPericxaDao(m_.Conexao()).PeriodoComHora(filial());
    if (!periodo)
        return false;
    const QDateTime ini = periodo->first;
    const QDateTime fim = periodo->second;
    QDateTime data = formatoBR::locale().toDateTime(Data.trimmed(), u"dd/MM/yyyy HH:mm:ss"_s);
    if (!data.isValid())
        data = QDateTime(formatoBR::lerData(Data.trimmed()), QTime(0, 0));
    return data.isValid() && ini <= data && data <= fim;
}

void TCabecalhoDigEmNf::PExcluiParcelasPedido(const QString& CodEmpresa, const QString& CodPedido)
{
    TParcpedcDao(m_.Conexao()).Excluir(CodEmpresa, u"51"_s, CodPedido);
}

double TCabecalhoDigEmNf::FValorPedidoBaseCFOP(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, bool AplicaDescontoCab, double DescontoPerc,
                                               double DescontoVlr, double Frete, double DescontoAdicional,
                                               double OutrasDespesas, double Seguro, const QString& TipoFrete,
                                               int CasasDecimais)
{
    int casas = CasasDecimais;
    if (casas == 0) {
        auto parafat = parametrosBO().RetornaParafat();
        casas = parafat ? static_cast<int>(parafat->GetDecimaisprecosproduto()) : 0;
    }
    if (casas == 0)
        casas = 5;
    // Kept in fixed point with four decimals, then rounded half away from
    // zero to the price places.
    const auto R = [casas](double Valor) {
        const double fixo = std::round(Valor * 10000.0) / 10000.0;
        return TFuncoes::Arredondar(casas, fixo);
    };
    const bool devolucaoCompra = m_.CdOperc() && m_.CdOperc()->GetDevcmp() == S;
    double T = 0, I = 0;
    for (const auto& item : TPedidoiDaoImpl(m_.Conexao()).ValoresItensVivos(CodEmpresa, TipoPedido, CodPedido)) {
        const double n = item.Quantidade + item.QtAuxRecPorCfop;
        const double preco = item.PrecoUnit;
        const double desconto = item.DescontoVlr;
        if (devolucaoCompra)
            I = R(I + n * preco * item.AliqIpi / 100.0);
        T = R(n * (preco - desconto) + T);
    }
    if (AplicaDescontoCab)
        T = R(R(T - TFuncoes::CalcularPercentual(DescontoPerc, T)) - (DescontoAdicional + DescontoVlr));
    double V;
    if (!TipoFrete.isEmpty() && TipoFrete != u"2"_s && TipoFrete != u"3"_s && TipoFrete != u"5"_s)
        V = R(I + OutrasDespesas + T + Seguro);
    else
        V = R(I + Seguro + OutrasDespesas + T + Frete);
    return CasasDecimais > 0 ? TFuncoes::Arredondar(CasasDecimais, V) : R(V);
}

void TCabecalhoDigEmNf::PImprimePedido51()
{
    m_.Visao().Habilitar(u"BtOkCab"_s, false);
    const QString destino = TMotorDigEmNf::Dialogos().DestinoImpressao(u"PEDIDO51"_s);
    if (destino == u"C"_s || !m_.PedidoC())
        return;
    const TPedidoc& p = *m_.PedidoC();
    TDmImprimePedido impressao(m_.Conexao());
    impressao.Visualizar = destino == u"V"_s;
    impressao.CodEmpresa = p.GetCodempresa();
    impressao.CodCliente = p.GetCodcliente();
    impressao.TipoPedido = p.GetTipopedido();
    impressao.CodPedido = p.GetCodpedido();
    impressao.CodVendedor = p.GetCodvendedor();
    impressao.ImprimirPedido();
    m_.Quadro().DefinirEmItens(true);
    if (acoes_.FMudaDeOpcao)
        acoes_.FMudaDeOpcao();
    m_.Quadro().DefinirEmItens(false);
}

void TCabecalhoDigEmNf::PedidoCBeforeDelete()
{
    auto& p = parametrosBO();
    const QString empresa = filial();
    const bool utilizaDav = p.RetornaParaDivEmp(empresa, u"UTILIZADAV"_s)->GetCampoInteger() == 1;
    auto parapdv = p.RetornaParapdv();
    const bool conferenciaCegaPdv = parapdv && parapdv->GetUsaconfcegapdv() == S;
    if (!utilizaDav && !conferenciaCegaPdv) {
        PAtualizaStatusPreVenda();
        return;
    }
    auto paramdav = p.RetornaParamdav(empresa);
    if (paramdav && utilizaDav && paramdav->GetUtilizaConferenciaCega() != S)
        PAtualizaStatusPreVenda();
}

void TCabecalhoDigEmNf::PAtualizaStatusPreVenda()
{
    if (!m_.PedidoC() || m_.PedidoC()->GetTipopedidoimportado() != u"55"_s)
        return;
    const TPedidoc& p = *m_.PedidoC();
    const bool entregas = TControleentregaDao(m_.Conexao())
                              .ExistePedido(p.GetCodEmpresaImportado(), p.GetTipopedidoimportado(),
                                            p.GetCodpedidoimportado());
    TPedidocDaoImpl(m_.Conexao())
        .AtualizaStatusPedido(p.GetCodEmpresaImportado(), p.GetTipopedidoimportado(), p.GetCodpedidoimportado(),
                              entregas ? QVariant(u"06"_s) : QVariant());
}

// --- header enabling, payment term and operation rights ---------------------

void TCabecalhoDigEmNf::PHabilitaCamposCab(bool HabilitaPrazo)
{
    auto& v = m_.Visao();
    auto& p = parametrosBO();
    auto parafat = p.RetornaParafat();
    const auto param = [parafat](QString (TParafat::*Campo)() const) {
        return parafat ? ((*parafat).*Campo)() : QString();
    };
    const auto habilita = [&v](std::initializer_list<QString> Controles, bool Sim) {
        for (const QString& c : Controles)
            v.Habilitar(c, Sim);
    };
    v.DefinirCor(u"GBCab"_s, Qt::black);
    v.DefinirCor(u"GBItems"_s, Qt::gray);
    habilita({u"CodOper"_s, u"LbOperacao"_s, u"MostraOperacao"_s}, true);
    const bool numeroAutomatico = param(&TParafat::GetNumerarpedauto) == S && m_.Quadro().OpcaoCab() == u"I"_s;
    habilita({u"CodPedido"_s, u"LbPedido"_s}, !numeroAutomatico);
    habilita({u"DataPedido"_s, u"LbDataPedido"_s, u"PedidoCliente"_s, u"LbNPedido"_s, u"CodCliente"_s, u"LbCliente"_s,
              u"BtIncluirCliente"_s, u"MostraCliente"_s, u"TipoPedidoDevol"_s, u"LbTipoPedidoDevol"_s,
              u"MostraTipoPedidoDevol"_s, u"CodPedidoDevol"_s, u"LbCodPedidoDevol"_s},
             true);
    habilita({u"CodPrazo"_s, u"LbPrazo"_s, u"BtIncluirPrazo"_s, u"MostraPrazo"_s}, HabilitaPrazo);
    if (m_.Tributos().FEmiteNFSe() || m_.GravacaoCab().UFEmpresa() == u"DF"_s)
        m_.Tributos().PHabilitaTributacaoNFSe(true);
    if (p.RetornaParanfe(filial())->GetImprime_Endereco_Entrega() == 1)
        v.Habilitar(u"btnLocalEntrega"_s, true);
    habilita({u"CodVendedor"_s, u"LbVendedor"_s, u"BtIncluirVendedor"_s, u"MostraVendedor"_s, u"CodTranspt"_s,
              u"EdPedidoCompra"_s, u"LbPedidoCompra"_s, u"LbTransp"_s, u"BtIncluirTransp"_s,
              u"MostraTransportadora"_s, u"lblCNAE"_s, u"edtCodCNAE"_s, u"MostraCNAE"_s},
             true);
    const TCdoperc* op = operacao();
    const bool operacao = !v.Texto(u"CodOper"_s).trimmed().isEmpty();
    v.Habilitar(u"btnSelNFEmitidas"_s,
                operacao && m_.Quadro().OpcaoCab() != u"E"_s && !(op && op->GetNfajusteicmsst() == 3));
    const bool faturado = m_.PedidoC() && m_.PedidoC()->GetFaturado() == S;
    v.Habilitar(u"btnContraNotaProdRural"_s,
                operacao && op && op->GetContranotaprodutor() == S && !faturado && modoEdicao(m_.Quadro().OpcaoCab()));
    if (param(&TParafat::GetDescontocab) == S && op && op->GetIcmsbasereduzida() == u"N"_s &&
        op->GetTpoperacao() != u"C"_s && op->GetTpoperacao() != u"D"_s && modoEdicao(m_.Quadro().OpcaoCab()))
        habilitaDescontosCab(true);
    habilita({u"Observacao"_s, u"LbObs"_s, u"BtObs"_s}, true);
    auto paratlm = p.RetornaParatlm();
    habilita({u"Comissao"_s, u"LbComissao"_s}, paratlm && paratlm->GetMudarcomissaonf() == S);
    if (p.ParafatTemColuna(u"PEDE2VENDEDORESNF"_s) && param(&TParafat::GetPede2vendedoresnf) == S)
        habilita({u"CodVendedor2"_s, u"LbVendedor2"_s, u"BtIncluirVendedor2"_s, u"MostraVendedor2"_s, u"Comissao2"_s,
                  u"LbComissao2"_s},
                 true);
    if (TTipovendaDao(m_.Conexao()).ExisteAtivo())
        habilita({u"TipoVenda"_s, u"MostraTipoVenda"_s, u"BtTipoVenda"_s, u"LabelTpvenda"_s}, true);
    if (param(&TParafat::GetUsacontroleprojetos) == S)
        habilita({u"CodProj"_s, u"BtPesqCodProj"_s}, true);
    if (m_.Quadro().OpcaoCab() == u"A"_s) {
        auto paranf = p.RetornaParanf();
        habilita({u"CodCliente"_s, u"LbCliente"_s, u"BtIncluirCliente"_s, u"MostraCliente"_s},
                 paranf && paranf->GetPermitealterarcliente() == S);
    }
}

void TCabecalhoDigEmNf::CodPrazoChange()
{
    somenteNumeros(u"CodPrazo"_s);
    m_.Visao().DefinirTexto(u"MostraPrazo"_s, m_.Visao().Texto(u"CodPrazo"_s));
}

void TCabecalhoDigEmNf::MostraPrazoClick()
{
    const QString valor = m_.Visao().Texto(u"MostraPrazo"_s);
    if (!valor.isEmpty())
        m_.Visao().DefinirTexto(u"CodPrazo"_s, valor);
}

bool TCabecalhoDigEmNf::MostraPrazoEnter() { return entraNaLista(u"CodPrazo"_s, u"MostraPrazo"_s, listaPrazos_); }

void TCabecalhoDigEmNf::MostraPrazoExit()
{
    if (saiuComEnter())
        FValidaPrazo();
}

void TCabecalhoDigEmNf::sbInformacaoPrazoClick()
{
    TMessageUtil::MostrarInformacao(u"Para pedido importado o prazo poderá ser alterado somente na tela de faturamento."_s);
}

bool TCabecalhoDigEmNf::FLocPrazo()
{
    if (!cliente_)
        return true;
    const QString liberados = cliente_->GetPrazopgtoliberado().trimmed();
    return liberados.isEmpty() || liberados.contains(m_.Visao().Texto(u"CodPrazo"_s));
}

void TCabecalhoDigEmNf::FListaOperacoesUsuario(QString& Lista)
{
    QStringList codigos;
    for (const QString& codigo : parametros::CodigosOperacoesDoUsuario(m_.Conexao(), usuario()))
        codigos << db::literalSql(codigo);
    Lista = codigos.join(u',');
}

bool TCabecalhoDigEmNf::FOperacaoPermitidaUsuario()
{
    const QStringList doUsuario = parametros::CodigosOperacoesDoUsuario(m_.Conexao(), usuario());
    if (doUsuario.isEmpty())
        return true;
    return m_.PedidoC() && doUsuario.contains(m_.PedidoC()->GetCodoper());
}

void TCabecalhoDigEmNf::PMostraReceberImportacao(bool GeraPelaDataNF)
{
    auto& v = m_.Visao();
    receberPelaEmissao_ = GeraPelaDataNF;
    for (const QString& c : {u"Label9"_s, u"CBReceberImpOrc"_s}) {
        v.Mostrar(c, true);
        v.Habilitar(c, false);
    }
    v.DefinirTexto(u"CBReceberImpOrc"_s, GeraPelaDataNF ? u"Data de emissão da NF"_s : u"Data do orçamento"_s);
}

// --- in-use lock and header guards --------------------------------------------

bool TCabecalhoDigEmNf::FVerificaPedidoEmUso(bool Mostra)
{
    if (!m_.PedidoC())
        return true;
    const TPedidoc& p = *m_.PedidoC();
    TDadosPedido dados{p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido(), p.GetCodcliente(), usuario()};
    try {
        TClassControlePedido controle(dados, m_.Conexao());
        if (controle.MarcaEmUso())
            return true;
        if (Mostra) {
            TStatusPedido status;
            controle.RetornaStatus(status);
            TMessageUtil::MostrarAlerta(u"O pedido selecionado está em uso pelo usuário "_s + status.UsadoPor.trimmed()
                                        + u".\rA operação será cancelada."_s);
        }
        return false;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Erro ao gravar os dados de uso do pedido.\rMotivo: "_s + MensagemDe(e));
        return false;
    }
}

bool TCabecalhoDigEmNf::FValidaEnderecoFilialCliente()
{
    auto& v = m_.Visao();
    const QString base = u"As informações de \"Endereço NF-e, Inscrição Estadual e/ou CNPJ\" do cliente selecionado \r"
                         u"devem ser equivalentes a filial em que a NF-e está sendo emitida."_s;
    TFiliaisDao filiais(m_.Conexao());
    const auto f = filiais.Busca(filial());
    if (!f) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar os dados do endereço da filial.\r"_s + base);
        return false;
    }
    TClienteDao clientes(m_.Conexao());
    const QString codCliente = FStrZero(v.Texto(u"CodCliente"_s), 8);
    const auto c = clientes.RetornaCliente(codCliente);
    if (!c) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar os dados do endereço do cliente.\r"_s + base);
        return false;
    }
    TCompclieDao complementos(m_.Conexao());
    const auto comp = complementos.RetornaCompclie(codCliente);
    if (!comp) {
        TMessageUtil::MostrarAlerta(u"Não foi possível carregar o endereço de NF-e do cliente.\r"_s + base);
        return false;
    }
    if (f->GetEndereco() == comp->GetEndereconfe() && f->GetNumero() == comp->GetNumeronfe()
        && f->GetEstado() == c->GetEstado() && f->GetBairro() == c->GetBairro()
        && f->GetCodcidade() == c->GetCodcidade() && f->GetCgc() == c->GetCgccpf()
        && f->GetInscest() == c->GetInscest())
        return true;
    TMessageUtil::MostrarAlerta(base);
    v.DefinirTexto(u"CodCliente"_s, QString());
    v.DefinirTexto(u"MostraCliente"_s, QString());
    v.Focar(u"CodCliente"_s);
    return false;
}

void TCabecalhoDigEmNf::PTipoDocumentoPedido(const QString& Codempresa, const QString& Tipopedido, QString& Tipodocto,
                                             const QString& Codpedido)
{
    Tipodocto = TPedidocDaoImpl(m_.Conexao()).TipoDocumentoPedido(Codempresa, Tipopedido, Codpedido).toString().trimmed();
    if (!Tipodocto.isEmpty())
        return;
    const QString origem =
        TNfsaidcDao(m_.Conexao()).SistemaOrigemDoPedido(Codempresa, Tipopedido, Codpedido).toString().trimmed();
    if (origem == u"1"_s)
        Tipodocto = u"NC"_s;
}

void TCabecalhoDigEmNf::PMostraNumeroNotaEmitida(bool Mostra)
{
    auto& v = m_.Visao();
    v.DefinirPainel(2, QString());
    QString cod = v.Texto(u"CodPedido"_s).trimmed();
    if (!Mostra || cod.isEmpty() || !completaCodigo(cod, 8))
        return;
    const auto nota = TNfsaidcDao(m_.Conexao()).NotaDoPedido(filial(), u"51"_s, cod);
    if (!nota)
        return;
    const QString nfse = nota->NumeroNFSe.trimmed();
    if (!nfse.isEmpty())
        v.DefinirPainel(2, u"Número NFS-e: "_s + nfse);
    else
        v.DefinirPainel(2, u"Número NF-e: "_s + nota->NumNF.trimmed() + u"/Série: "_s + nota->Serie.trimmed());
}

// --- operation CFOP against the destination state -----------------------------

QString TCabecalhoDigEmNf::textoEntregaInterestadual()
{
    return u"A indicação de um endereço de entrega cuja UF seja diferente da     \r"
           u"UF de domicílio do cliente remete a uma operação interestadual.     \r"
           u"Faça a alteração do tipo de operação desta nota fiscal sem utilizar \r"
           u"o botão \"Cancelar\", indicando um código que utilize CFOP´s para     \r"
           u"fora do estado."_s
           + QString(9, u' ');
}

bool TCabecalhoDigEmNf::FValidaCFOPDestino(const QString& TpOperacao, const QString& CFOP, const QString& TipoCliente,
                                           const QString& UFEntregaCliente)
{
    auto& v = m_.Visao();
    auto& p = parametrosBO();
    auto parafat = p.RetornaParafat();
    if (parafat && p.ParafatTemColuna(u"GERANFCLIENTEAV"_s) && parafat->GetGeranfclienteav() == S
        && parafat->GetClienteav() == v.Texto(u"CodCliente"_s))
        return true;
    const QString cfop = CFOP.trimmed();
    if (umDe(TpOperacao, {u"1", u"4", u"C"}) && cfop.startsWith(u'9'))
        return true;
    if (umDe(TpOperacao, {u"9", u"A", u"D"}) && cfop.startsWith(u'8'))
        return true;
    if (TpOperacao == u"D"_s && cfop.startsWith(u'3'))
        return true;
    if (cfop.isEmpty())
        return true;

    const QString endereco = UFEntregaCliente.trimmed().isEmpty() ? u"principal"_s : u"de entrega"_s;
    QString mensagem = u"Você está utilizando um CFOP estadual, porem o cliente é de outro estado.\r"
                       u"Acesse o cadastro do cliente e verifique o endereço "_s
                       + endereco + u" ou utilize\ruma operação com CFOP de fora do estado."_s;
    const QChar digito = cfop.at(0);
    const auto cabe = [digito](char16_t a, char16_t b) { return digito == QChar(a) || digito == QChar(b); };
    const QString& destino = uFDestino_;
    bool divergente = false;
    if (destino == m_.GravacaoCab().UFEmpresa()) {
        if (!cabe(u'5', u'1')) {
            mensagem = u"Você está utilizando um CFOP para outro estado, porem o cliente é de dentro.\r"
                       u"Acesse o cadastro do cliente e verifique o endereço "_s
                       + endereco + u" ou utilize\ruma operação com CFOP de dentro do estado."_s;
            divergente = true;
        }
    } else if (destino != uFLocalEntrega_ && destino != u"EX"_s) {
        divergente = !cabe(u'6', u'2') && TipoCliente != u"0"_s;
    } else if (destino == u"EX"_s && destino != uFLocalEntrega_) {
        divergente = !cabe(u'7', u'3');
    } else if (destino == uFLocalEntrega_) {
        divergente = !cabe(u'6', u'2') && TipoCliente != u"0"_s;
        mensagem = textoEntregaInterestadual();
    }
    if (!divergente)
        return true;
    TMessageUtil::MostrarInformacao(mensagem + m_.Importacao().MensagemImportacao());
    if (parafat && parafat->GetAvisarnoperro() == S) {
        v.Focar(u"CodOper"_s);
        return false;
    }
    return true;
}

bool TCabecalhoDigEmNf::FValidaEmissaoNFe()
{
    const auto recusa = [](const QString& Problemas) {
        TMessageUtil::MostrarAlerta(u"Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n"_s + Problemas,
                                    nullptr, u"Operação Cancelada"_s);
        return false;
    };
    if (!m_.GravacaoCab().EmiteNFe() && m_.GravacaoCab().EmiteNFSe()) {
        const QString problemas = TDadosEmissaoFilial::FValidaCadastrosNFSe(m_.Conexao(), filial());
        if (!problemas.isEmpty())
            return recusa(problemas);
    }
    if (!m_.GravacaoCab().EmiteNFe())
        return true;
    const QString problemas =
        TValidacaoCadastrosNFe::FValidaCadastrosNFe(m_.Conexao(), filial(), m_.Visao().Texto(u"CodCliente"_s));
    return problemas.isEmpty() || recusa(problemas);
}
