/*
 * Opens the modal windows that the invoice entry needs and turns the answer of each into a plain
 * value for the engine. One static instance goes into the dialog registry under the
 * IDialogosDigEmNf interface, so the engine asks for a window without knowing a widget. Most calls
 * fill the window from an opening structure, run it and read the result before the local window
 * object is destroyed. Serials travel through a temporary data set, because the serial windows
 * edit a table while the entry form holds a list. Five calls build no window here and run a
 * function that another screen registered.
 */
#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"

#include "access/biometria/screens/fsenha_biometrica.h"
#include "access/liberacao/screens/senha_alcada.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/rotinas_tela.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"
#include "invoicing/entryform/items/screens/baixa_lotes_consignacao.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "model/estoque/screens/detalhamento_de_kit.h"
#include "model/estoque/screens/dev_ent_seriais.h"
#include "model/estoque/screens/inf_lote_imp_orc.h"
#include "model/estoque/screens/reserva_seriais.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/estoque/screens/lanca_lote.h"
#include "model/fiscal/screens/mod_nf.h"
#include "printing/screens/tela_imp.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "shell/pesquisa/screens/pesq_projeto.h"

#include <QApplication>
#include <QLabel>

void TDialogosTelaDigEmNf::Registrar()
{
    // The registry receives the address of this object, so it must outlive the call. A function
    // static is built at the first call and lasts until the program ends, and a second call
    // registers the same address again.
    static TDialogosTelaDigEmNf dialogos;
    Registro<IDialogosDigEmNf>::registrar(&dialogos);
}

QString TDialogosTelaDigEmNf::PesquisaCliente()
{
    // The chosen client is handed over in a shared result, not returned by the window. It is
    // emptied first, or a search closed without a choice would return the code left there by an
    // earlier one.
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(QApplication::activeWindow());
    return ResultadoPesqCliente().CodClientePesq;
}

QString TDialogosTelaDigEmNf::DestinoImpressao(const QString& OpcaoMenu)
{
    // The menu option has to be in place before Executar, whose return value is the answer handed
    // back.
    TTelaImp* tela = TTelaImp::TelaImp();
    tela->OpcaoMenu = OpcaoMenu;
    return tela->Executar();
}

void TDialogosTelaDigEmNf::SenhaBiometrica(const QString& CodCliente)
{
    TFSenhaBiometrica::Identifica(TFrmBasico::ConexaoPrincipal(), CodCliente);
}

bool TDialogosTelaDigEmNf::FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor)
{
    // The leading :: selects the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    return ::FInputSenha(Titulo, Rotulo, Valor);
}

int TDialogosTelaDigEmNf::PesquisaProjeto()
{
    TFPesqProjeto pesquisa;
    return pesquisa.Executa();
}

bool TDialogosTelaDigEmNf::SenhaAlcada()
{
    TFSenhaAlcada alcada;
    alcada.Mostrar();
    // Mostrar gives no result here. The answer is the member Liberado, read while the local window
    // still exists.
    return alcada.Liberado;
}

void TDialogosTelaDigEmNf::ConfigurarNumeracaoNF(IFormularioDigitacaoNF& Formulario)
{
    TFModNF::Executar(&Formulario);
}

void TDialogosTelaDigEmNf::LancaLote(IDigitacaoNotaLotes& Nota, const TAberturaLancaLote& Abertura)
{
    TFLancaLote lancaLote(Nota);
    // Mode, mask, item and captions are all set before the window runs. Nothing is returned, so a
    // caller finds what was typed through the Nota object it passed in.
    lancaLote.FModo = Abertura.Modo;
    lancaLote.FMascara = Abertura.Mascara;
    lancaLote.FBloqueiaLotes = Abertura.BloqueiaLotes;
    lancaLote.FSituacao = Abertura.Situacao;
    lancaLote.FIdItem = Abertura.IdItem;
    lancaLote.lbProduto->setText(Abertura.Produto);
    lancaLote.TotalLancar->setText(Abertura.TotalLancar);
    lancaLote.QtdeDisponivel->setText(QStringLiteral("0"));
    dialogoModal::executar(lancaLote);
}

void TDialogosTelaDigEmNf::DevEntSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaSeriais& Abertura)
{
    // The dialog fills a data set of "serial" and "garantia"; the entry form
    // keeps its serials as a list.
    TClientDataSet tabela;
    // The columns are declared first, since CreateDataSet builds the table from them, and rows can
    // be appended only after it.
    tabela.AddField(QStringLiteral("serial"));
    tabela.AddField(QStringLiteral("garantia"));
    tabela.CreateDataSet();
    for (const TSerialSelecionado& s : Seriais) {
        tabela.Append();
        tabela.FieldByName(QStringLiteral("serial")).SetValue(s.serial);
        tabela.FieldByName(QStringLiteral("garantia")).SetValue(s.garantia);
        tabela.Post();
    }
    // The window gets the main connection, the same one the entry form hands to its engine.
    TFDevEntSeriais dialogo(TFrmBasico::ConexaoPrincipal());
    dialogo.VariosPedidos = Abertura.VariosPedidos;
    // A refused window returns here, before Seriais is touched, so the caller keeps the list it
    // passed in.
    if (!dialogo.FInformaSeriais(tabela, Abertura.CodEmpresa, Abertura.TipoPedido, Abertura.CodPedido,
                                 Abertura.CodProd, Abertura.Tipo, Abertura.Quantidade, Abertura.DocumentoDevolvido,
                                 Abertura.TipoPedidoDevol, Abertura.SomenteLeitura))
        return;
    QList<TSerialSelecionado> lidos;
    // The table has no item column, so the item number is taken from the first serial and given to
    // every row read back. A list belonging to item 7 returns with 7 in each entry, newly typed
    // serials included; an empty list returns them with 0. It must be read before Seriais is
    // replaced below.
    const int idItem = Seriais.isEmpty() ? 0 : Seriais.first().idItem;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        lidos.append({tabela.FieldByName(QStringLiteral("serial")).AsString().trimmed(),
                      tabela.FieldByName(QStringLiteral("garantia")).AsString().trimmed(), idItem, 0});
    Seriais = lidos;
}

std::unique_ptr<lotesSelecionados::TColProdsLotes> TDialogosTelaDigEmNf::InformaLotesImportados(IDigitacaoNotaLotes& Nota)
{
    TFInfLoteImpOrc dialogo(Nota);
    return dialogo.FInformaLotes();
}

std::shared_ptr<TColItens> TDialogosTelaDigEmNf::DetalhamentoDeKit(std::unique_ptr<TKitcab>& Kit,
                                                                   const TAberturaKit& Abertura)
{
    // The opening data is copied field by field into the window's own argument type, so a field
    // added to TAberturaKit reaches the window only if it is copied here too.
    TFrmDetalhamentoDeKit::TArgumentos a;
    a.CodKit = Abertura.CodKit;
    a.CodCliente = Abertura.CodCliente;
    a.Quantidade = Abertura.Quantidade;
    a.CodOperacao = Abertura.CodOperacao;
    a.CfopCabecalho = Abertura.CfopCabecalho;
    a.CfopCabecalho2 = Abertura.CfopCabecalho2;
    a.SequencialKit = Abertura.SequencialKit;
    a.Itens = Abertura.Itens;
    a.CodPedido = Abertura.CodPedido;
    a.TipoVenda = Abertura.TipoVenda;
    a.Modo = Abertura.Modo;
    a.BloqueiaAlteracao = Abertura.BloqueiaAlteracao;
    a.OrigemCupom = Abertura.OrigemCupom;
    a.OrigemDav = Abertura.OrigemDav;
    a.Venda = Abertura.Venda;
    // The entry form's attachment: the kit's reads see its rows not yet
    // committed.
    return TFrmDetalhamentoDeKit::FDetalhaKit(Kit, a, TFrmBasico::ConexaoPrincipal());
}

// The returned value is not whether serials were chosen but what FSeriaisVinculados reports, and
// it is asked after a cancelled choice too. A caller cannot tell from it whether the list changed.
bool TDialogosTelaDigEmNf::ReservaSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaReservaSeriais& Abertura)
{
    TClientDataSet tabela;
    tabela.AddField(QStringLiteral("serial"));
    tabela.CreateDataSet();
    for (const TSerialSelecionado& s : Seriais) {
        tabela.Append();
        tabela.FieldByName(QStringLiteral("serial")).SetValue(s.serial);
        tabela.Post();
    }
    TFReservaSeriais dialogo(TFrmBasico::ConexaoPrincipal());
    bool escolhidos = false;
    // By document, the request names both the origin and the destination order. Otherwise only the
    // destination goes in, and the origin fields and Modo of the opening are not used.
    if (Abertura.PorDocumento) {
        TInformacoesProduto i;
        i.CodEmpresa = Abertura.CodEmpresa;
        i.TipoPedido = Abertura.TipoOrigem;
        i.CodPedido = Abertura.CodOrigem;
        i.TipoPedidoProprio = Abertura.TipoDestino;
        i.CodPedidoProprio = Abertura.CodDestino;
        i.CodProduto = Abertura.CodProd;
        i.IdItem = Abertura.IdItem;
        i.Quantidade = Abertura.Quantidade;
        escolhidos = dialogo.FSelecionaSeriaisProduto(tabela, i, Abertura.Modo);
    } else {
        escolhidos = dialogo.FSelecionaSeriais(tabela, Abertura.CodEmpresa, Abertura.TipoDestino, Abertura.CodDestino,
                                               Abertura.CodProd, Abertura.IdItem, Abertura.Quantidade);
    }
    // The list is replaced only after a confirmed choice. The item number comes from the opening,
    // and the warranty text comes back empty because this table has a serial column alone.
    if (escolhidos) {
        QList<TSerialSelecionado> lidos;
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            lidos.append({tabela.FieldByName(QStringLiteral("serial")).AsString().trimmed(), {}, Abertura.IdItem, 0});
        Seriais = lidos;
    }
    return dialogo.FSeriaisVinculados();
}

void TDialogosTelaDigEmNf::BaixaLotesConsignacao(TEscolhaLotesDigEmNf& Lotes, const QString& Produto, bool Editavel)
{
    TFBaixaLotesConsignacao caixa(Lotes, Produto, Editavel);
    dialogoModal::executar(caixa);
}

std::optional<QList<IDialogosDigEmNf::TComponenteKit>> TDialogosTelaDigEmNf::AlteraKit(
    const QString& CodKit, const QList<TComponenteKit>& Componentes, bool Editavel)
{
    const auto& dialogo = Registro<TAlteraKitDigEmNf>::atual();
    // The registered function may be absent, so it is tested before the call; the line after the
    // test relies on naoImplementada not returning. The four methods below follow the same
    // pattern.
    if (!dialogo)
        registroDetalhe::naoImplementada();
    return dialogo(CodKit, Componentes, Editavel);
}

// The measures go in and out through the references, and the registered function's own answer is
// passed on unchanged.
bool TDialogosTelaDigEmNf::Medidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                                   double& Espessura)
{
    const auto& medidas = Registro<TDialogoMedidasDigEmNf>::atual();
    if (!medidas)
        registroDetalhe::naoImplementada();
    return medidas(Unidade, Pecas, Comprimento, Largura, Espessura);
}

bool TDialogosTelaDigEmNf::ControleReceituario(QList<TReceituarioItem>& Lista)
{
    const auto& receituario = Registro<TDialogoReceituarioDigEmNf>::atual();
    if (!receituario)
        registroDetalhe::naoImplementada();
    return receituario(Lista);
}

void TDialogosTelaDigEmNf::LancamentoDeTrocas()
{
    const auto& tela = Registro<TTelaLancamentoTrocas>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    tela();
}

bool TDialogosTelaDigEmNf::InconsistenciasDescontoGrupo(const TColProdutoSimplificado& Itens)
{
    const auto& tela = Registro<TTelaDescontoGrupoDigEmNf>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    return tela(Itens);
}
