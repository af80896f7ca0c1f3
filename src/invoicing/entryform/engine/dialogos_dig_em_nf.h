#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entryform/engine/receituario_item.h"
#include "invoicing/entryform/engine/serial_selecionado.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IDigitacaoNotaLotes;
namespace lotesSelecionados {
class TColProdsLotes;
}
class IFormularioDigitacaoNF;
class TEscolhaLotesDigEmNf;
class TNfsaidcapuracaoicmsst;
class TColRestituicaoicmsstdev;
class TColItens;
class TColPedidoidevolucao;
class TColPedidoIRelacionado;
class TColProdutoSimplificado;
class TItem;
class TKitcab;
class TVendaNF;
class TNotaProdutoRural;
class TMunicipionfse;
class TVenda;
class TPedidoc;
class TPedidoiVeiculo;
class TNfsaidcressarcimentost;

// Each modal window the entry form opens, plain values in and out. The
// form registers the dialogs it has; the dialogs of later subsystems are
// registered at start-up by their folders. A dialog nobody registered
// raises "Rotina não implementada!" and nothing is written: every member
// below has a body that does so, and an implementation overrides the ones
// it has. The engine reaches the registered one (Registro<IDialogosDigEmNf>)
// through TMotorDigEmNf::Dialogos().
class IDialogosDigEmNf {
public:
    virtual ~IDialogosDigEmNf() = default;

    // --- frame ---------------------------------------------------------------

    // The order search "Pesquisa de Pedidos": true with the branch and the
    // order chosen, false when the search ended without a choice.
    virtual bool PesquisaPedidos(QString& CodEmpresa, QString& CodPedido)
    {
        (void)CodEmpresa;
        (void)CodPedido;
        registroDetalhe::naoImplementada();
    }

    // --- header ------------------------------------------------------------
    // "Nota Produtor Rural": edits the producer's note a counter-note refers
    // to, for the client's state; false when the clerk gave it up.
    virtual bool EditarNotaProdutorRural(TNotaProdutoRural& Nota, const QString& EstadoCliente)
    {
        Q_UNUSED(Nota);
        Q_UNUSED(EstadoCliente);
        registroDetalhe::naoImplementada();
        return false;
    }
    // "Município NFS-e": the state and city where the document's (or a
    // service item's) service is rendered, written into Municipio on OK;
    // Estado and CodCidade (the customer's) are offered when Municipio has
    // neither. False when the clerk gave it up.
    virtual bool InformaMunicipioNFSe(TMunicipionfse& Municipio, const QString& Estado, const QString& CodCidade)
    {
        Q_UNUSED(Municipio);
        Q_UNUSED(Estado);
        Q_UNUSED(CodCidade);
        registroDetalhe::naoImplementada();
        return false;
    }
    // "Nota Fiscal": the invoice-number settings of the branch, asking the
    // entry form what it has on it.
    virtual void ConfigurarNumeracaoNF(IFormularioDigitacaoNF& Formulario)
    {
        (void)Formulario;
        registroDetalhe::naoImplementada();
    }
    // "Transmissão NF-e em Contingência": the pending contingency invoices,
    // as the contingency check answered (1 the clerk chooses, 2 all at once).
    virtual void MostrarContingenciaNFe(int Modo) { (void)Modo, registroDetalhe::naoImplementada(); }

    // The customer search ("Pesquisa Cliente"): the chosen customer's code,
    // empty when the clerk chose none.
    virtual QString PesquisaCliente() { registroDetalhe::naoImplementada(); }
    // The header's observation lines ("Observação"), edited in place.
    virtual void ObservacaoEmNf(QString& Observacao1, QString& Observacao2, QString& Observacao3)
    {
        (void)Observacao1;
        (void)Observacao2;
        (void)Observacao3;
        registroDetalhe::naoImplementada();
    }
    // The report of orders per seller ("Imprimir Pedidos por Vendedor/Data").
    virtual void PedidosPorVendedor() { registroDetalhe::naoImplementada(); }
    // The print destination of a report (the shared destination window with
    // its document key): "V" preview, "I" printer, "C" cancelled.
    virtual QString DestinoImpressao(const QString& OpcaoMenu)
    {
        (void)OpcaoMenu;
        registroDetalhe::naoImplementada();
    }
    // "Senha biométrica" for the customer (code zero-padded to 8 digits).
    virtual void SenhaBiometrica(const QString& CodCliente) { (void)CodCliente; registroDetalhe::naoImplementada(); }
    // "Notas Fiscais Pendentes", shown only when NF-e are pending.
    virtual void NotasPendentesSefaz() { registroDetalhe::naoImplementada(); }
    // "Lançamento de Itens de Troca", the exchange entry screen, shown as a
    // child window of the main window (one instance, created on first use).
    virtual void LancamentoDeTrocas() { registroDetalhe::naoImplementada(); }
    // "Pesquisa de Projetos": the number of the project chosen, 0 when none.
    virtual int PesquisaProjeto() { registroDetalhe::naoImplementada(); }

    // --- items ---------------------------------------------------------------
    // "Pesquisa de Produtos" in its item-selection mode: the code and the
    // description of the product chosen, nothing when the clerk chose none.
    virtual std::optional<QPair<QString, QString>> PesquisaProdutoItem() { registroDetalhe::naoImplementada(); }
    // " Referência ": the branch's products that share the reference typed.
    // Nothing when the reference is not shared (the product looked up
    // stands); otherwise the code the clerk picked, empty when he picked none.
    virtual std::optional<QString> PesquisaReferencia(const QString& CodEmpresa, const QString& Referencia)
    {
        (void)CodEmpresa;
        (void)Referencia;
        registroDetalhe::naoImplementada();
    }
    // "Produtos Repetidos": the items (ID_ITEM) of the document that hold
    // the product; the one chosen with OK, nothing on Cancel.
    virtual std::optional<int> ProdutosRepetidos(const QString& CodProd, const QList<int>& IdsItem)
    {
        Q_UNUSED(CodProd);
        Q_UNUSED(IdsItem);
        registroDetalhe::naoImplementada();
    }
    // One occurrence of the product in the document as "Produtos Repetidos"
    // lists it.
    struct TItemRepetido {
        int IdItem = 0;
        QString CodProd, Descricao, CodGrade, Grade, Unidade, CST, CSOSN, CFOP;
        double Quantidade = 0, PrecoUnit = 0, Desconto = 0, AliqIPI = 0, AliqICMS = 0, AliqISS = 0, TotalItem = 0;
    };
    // The same with the data of each occurrence, Aviso (when given) in place
    // of the window's standard warning. A set of dialogs without the window
    // answers through the ports above.
    virtual std::optional<int> SelecionaItemRepetido(const QString& CodProd, const QList<TItemRepetido>& Itens,
                                                     const QString& Aviso = {})
    {
        QList<int> ids;
        for (const TItemRepetido& i : Itens)
            ids << i.IdItem;
        return Aviso.isEmpty() ? ProdutosRepetidos(CodProd, ids) : ProdutosRepetidosOrigem(CodProd, ids, Aviso);
    }

    // "Seleção de Documentos de Origem": the origin rows of a return item.
    // With a product typed (Item given) the dialog fills the item's own
    // rows in Linhas; without one it fills Linhas with rows of any product
    // of the customer. True on OK.
    struct TAberturaDocumentoOrigem {
        bool CRTSimplesNacional = false;
        bool AtualizaEstoque = false;
        bool ProntaEntrega = false;   // the operation returns ready-delivery sales
        bool Alteracao = false;
        bool Consulta = false;
        bool DevolucaoCompra = false;
        bool DevolucaoVenda = false;
        QString TipoDocumentoOrigem;  // "PD", "NF" or empty
        QString CFOPCabec2, CFOPCabec, CodEmpresa;
        QString CodGrade;             // with a product
        QString CodCliente;           // without one
    };
    virtual bool SelecaoDocumentoOrigem(const TAberturaDocumentoOrigem& Abertura, TItem* Item,
                                        TColPedidoidevolucao& Linhas)
    {
        (void)Abertura;
        (void)Item;
        (void)Linhas;
        registroDetalhe::naoImplementada();
    }

    // The same over the lines (ID_ITEM) of a returned order, with Aviso in
    // place of the dialog's standard warning; a dialog without its own
    // answers as the plain one.
    virtual std::optional<int> ProdutosRepetidosOrigem(const QString& CodProd, const QList<int>& IdsItem,
                                                       const QString& Aviso)
    {
        (void)Aviso;
        return ProdutosRepetidos(CodProd, IdsItem);
    }

    // "Senha Alçada": true when the supervisor released.
    virtual bool SenhaAlcada() { registroDetalhe::naoImplementada(); }
    // The item's ICMS deferral percentage, changed on OK when Editavel; true
    // on OK.
    virtual bool InformaPercentualDiferimento(double& Percentual, bool Editavel)
    {
        (void)Percentual;
        (void)Editavel;
        registroDetalhe::naoImplementada();
    }

    // --- taxes ---------------------------------------------------------------

    // "Valor do " + Tipo ("Ressarcimento", "Complemento" or empty): the
    // period, ICMS ST and FEM settled; on OK Apuracao is replaced by the new
    // record.
    virtual void InformaValoresApuracaoICMSST(const QString& Tipo, std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao)
    {
        (void)Tipo;
        (void)Apuracao;
        registroDetalhe::naoImplementada();
    }
    // "Seleção de notas": the return notes (with their entry notes) an ICMS
    // ST restitution claims back, the client and the restitution value,
    // the ones already chosen offered; on OK the three are replaced, on
    // Cancel they stay. True on OK.
    virtual bool SelecionaNotasRestituicaoST(std::shared_ptr<TColRestituicaoicmsstdev>& Notas, QString& CodCliente,
                                             double& Valor)
    {
        (void)Notas;
        (void)CodCliente;
        (void)Valor;
        registroDetalhe::naoImplementada();
    }
    // "Créditamento ICMS OP": the reference month (first day of it) and the
    // total ICMS OP of a crediting document, the values kept offered;
    // changed on OK. True on OK.
    virtual bool InformaCreditamentoIcmsOp(QDateTime& Periodo, double& Total)
    {
        (void)Periodo;
        (void)Total;
        registroDetalhe::naoImplementada();
    }
    // "Código Benefício": the product's benefit code for the ICMS CST (two
    // digits), stored on OK; whether the caller may go on.
    virtual bool SolicitaCodigoBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio,
                                         const QString& EstadosSemCodigo, const QString& EstadoFilial)
    {
        (void)CST;
        (void)CodProd;
        (void)Obrigatorio;
        (void)EstadosSemCodigo;
        (void)EstadoFilial;
        registroDetalhe::naoImplementada();
    }
    // The IPI framing code of a product that has none: Codigo emptied, then
    // the three-digit code confirmed (the product updated when asked).
    virtual void SolicitaCodEnquadramentoIPI(const QString& CodProd, QString& Codigo)
    {
        (void)CodProd;
        (void)Codigo;
        registroDetalhe::naoImplementada();
    }

    // "Selecione a entrada a ser devolvida": the incoming invoices of the
    // branch from the supplier; the NUMERONF chosen, empty when none.
    virtual QString SelecionaNotaEntrada(const QString& CodFornec)
    {
        (void)CodFornec;
        registroDetalhe::naoImplementada();
    }
    // "Seleção de CT-e recebido": the received CT-e a freight-annulment
    // invoice annuls, edited in place for the header mode and order; true
    // when the dialog ended with OK.
    struct TCTeRecebido {
        QString Numeronf, Serie, Codfornec, Codcliente, Nop, Chavenfe, Contribuinteicms;
        QDateTime Dt_Emissao;
        double Totalnf = 0, TotalIcm = 0, BaseIcm = 0;
    };
    virtual bool SelecionaCTeRecebido(TCTeRecebido& CTe, const QString& ModoCab, const QString& CodPedido)
    {
        (void)CTe;
        (void)ModoCab;
        (void)CodPedido;
        registroDetalhe::naoImplementada();
    }
    // "Seleção de Nota Emitida": the issued invoice a DIFAL complement, a
    // return or a reversal starts from, with its customer and seller, the
    // origin order, the justification, the serials and lots chosen, the
    // three DIFAL values of a DIFAL complement and the lines chosen: related
    // to the billed lines for the delivery of a future-delivery sale,
    // returned otherwise (product, grade, quantity, price, taxes). True on OK.
    struct TAberturaNotaEmitida {
        QString CodOper;
        QString TipoPedido;  // "51", empty without an order number
        QString CodPedido;
        QString Cfop1, Cfop2, Cfop3, Cfop4;  // the two CFOPs of each header CFOP field
        bool PedidoComItens = false;
    };
    struct TNotaEmitidaEscolhida {
        QString CodCliente, CodVendedor;
        QString TipoPedidoOrigem, CodPedidoOrigem;
        QString NumNF, Serie;
        QString Justificativa;
        QList<QPair<QString, QString>> Seriais;  // product, serial number
        struct TLote {
            QString CodProd, CodLote, CodFornec, Documento;
            QDate Fabricacao, Validade;
            double Quantidade = 0;
        };
        QList<TLote> Lotes;
        std::shared_ptr<TColPedidoidevolucao> Devolvidos;
        // A DIFAL complement: the amounts to complement (no lines then).
        double ValorFCPUFDestino = 0, ValorICMSUFDestino = 0, ValorICMSUFOrigem = 0;
        // A simple delivery: the billed lines delivered now.
        std::shared_ptr<TColPedidoIRelacionado> Relacionados;
    };
    virtual bool SelecionaNotaEmitida(const TAberturaNotaEmitida& Abertura, TNotaEmitidaEscolhida& Escolha)
    {
        (void)Abertura;
        (void)Escolha;
        registroDetalhe::naoImplementada();
    }
    // "Indicação do Último Documento de Entrada": the last entry document of
    // an ST refund, edited in place; true on OK.
    virtual bool IndicaDocumentoEntrada(TNfsaidcressarcimentost& Documento)
    {
        (void)Documento;
        registroDetalhe::naoImplementada();
    }
    // "Seleção de CST IPI": the IPI CST chosen, empty when none was.
    virtual QString SelecionaCstIpi() { registroDetalhe::naoImplementada(); }
    // "Informações sobre o veículo": the item's vehicle data, changed on OK
    // when Editavel; true on OK.
    virtual bool InformaDadosVeiculo(TPedidoiVeiculo& Veiculo, const QString& CodProd, const QString& Descricao,
                                     bool Editavel)
    {
        (void)Veiculo;
        (void)CodProd;
        (void)Descricao;
        (void)Editavel;
        registroDetalhe::naoImplementada();
    }
    // "Define local de entrega": the delivery place of the header for the
    // customer, changed on OK; true on OK.
    struct TLocalEntregaDialogo {
        QString Cep, Endereco, Numero, Complemento, Bairro, Estado, CodCidade;
    };
    virtual bool DefineLocalEntrega(const QString& CodCliente, TLocalEntregaDialogo& Local)
    {
        (void)CodCliente;
        (void)Local;
        registroDetalhe::naoImplementada();
    }

    // "Informa motivo de desoneração": the relief reason of the item's ICMS
    // for the CST (3 digits) and the client; -1 when the clerk left without
    // one, -5 when the client's missing SUFRAMA registration was warned of.
    virtual int InformaMotivoDesoneracao(const QString& CST, const QString& CodCliente)
    {
        (void)CST;
        (void)CodCliente;
        registroDetalhe::naoImplementada();
    }

    // --- item rules (units, prices, stock, releases) -------------------------

    // The small masked password box: true on OK with the typed text in Valor,
    // false when cancelled.
    virtual bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor)
    {
        (void)Titulo;
        (void)Rotulo;
        (void)Valor;
        registroDetalhe::naoImplementada();
    }

    // --- item save -----------------------------------------------------------
    // The product search for the grouped product: the code chosen, "" none.
    virtual QString PesquisaProdutoAgrupado() { registroDetalhe::naoImplementada(); }
    // "Informa motivo de desoneração" for the CST (3 digits) and customer,
    // answered as InformaMotivoDesoneracao.
    virtual int FInformaMotivoDesoneracao(const QString& CST, const QString& CodCliente)
    {
        (void)CST;
        (void)CodCliente;
        registroDetalhe::naoImplementada();
    }

    // --- activation ---------------------------------------------------------------
    // The certificate expiry notice, shown when one is due.
    virtual void VerificaValidadeCertificado() { registroDetalhe::naoImplementada(); }
    // "Notas Fiscais Pendentes" shown (not modal) when NF-e are pending at
    // the authority; true when it was.
    virtual bool ExibeNotasPendentes() { registroDetalhe::naoImplementada(); }
    // The machine's certificate tool; empty when it cannot be found.
    virtual QString CaminhoCertutil() { registroDetalhe::naoImplementada(); }
    // Brings the machine's certificate chain up to date (it may ask first).
    virtual void AtualizaCadeiaCertificado() { registroDetalhe::naoImplementada(); }

    // --- related items ------------------------------------------------------------
    // The entry dialogs' check of an item related to an invoiced origin
    // line: false when Quantidade exceeds what remains of that line (its
    // quantity less what other documents took and what was returned).
    virtual bool ValidaSaldoRelacionado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                        const QString& CodProd, const QString& CodGrade, int Sequencia, int IdItem,
                                        double Quantidade)
    {
        (void)CodEmpresa;
        (void)TipoPedido;
        (void)CodPedido;
        (void)CodProd;
        (void)CodGrade;
        (void)Sequencia;
        (void)IdItem;
        (void)Quantidade;
        registroDetalhe::naoImplementada();
    }

    // The links of a delivery item to the billed lines it delivers, stored
    // in the caller's run (an empty list writes nothing).
    virtual bool GravaItensRelacionados(const TColPedidoIRelacionado& Relacionados)
    {
        (void)Relacionados;
        registroDetalhe::naoImplementada();
    }
    // The links of a removed delivery item, in the caller's run.
    virtual bool ExcluiItensRelacionados(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodProd, const QString& CodGrade,
                                         int Sequencia, int IdItem)
    {
        (void)CodEmpresa;
        (void)TipoPedido;
        (void)CodPedido;
        (void)CodProd;
        (void)CodGrade;
        (void)Sequencia;
        (void)IdItem;
        registroDetalhe::naoImplementada();
    }

    // --- imports ----------------------------------------------------------------
    // "Importação de Pedido": the order of type 51, 55 or 66 the clerk chose
    // to copy into the document under the operation CodOperNota, checked (and
    // locked for the user in order mode); nothing when none was handed over.
    // ModoServicos takes only pre-sales with fewer checks; SemPDV leaves type
    // 55 out of the type list.
    struct TPedidoImportacao {
        QString CodEmpresa;
        QString TipoPedido;
        QString CodPedido;
        bool AlterarInfoItens = false;  // a "DF" branch lets the clerk alter the items
    };
    virtual std::optional<TPedidoImportacao> ImportacaoPedido(const QString& CodOperNota, bool ModoServicos,
                                                              bool SemPDV)
    {
        (void)CodOperNota;
        (void)ModoServicos;
        (void)SemPDV;
        registroDetalhe::naoImplementada();
    }

    // "Importa Cupom Fiscal": the key of the ECF coupon, SAT coupon or NFC-e
    // chosen for an invoice under the operation CodOperNota (cash register +
    // "|" + coupon, "SAT" + internal number, "NFCE" + order number), its
    // order locked for the user; empty when none was chosen.
    virtual QString ImportaCupomFiscal(const QString& CodOperNota)
    {
        (void)CodOperNota;
        registroDetalhe::naoImplementada();
    }

    // --- lots and serials of an item ------------------------------------------
    // "Lançar lote": the lots of the item, read and written through the entry
    // form's lot tables (Nota).
    struct TAberturaLancaLote {
        QString Modo;         // the item mode
        QString Mascara;      // "0." and one zero per decimal of the quantity
        QString Produto;      // code + " - " + description
        QString TotalLancar;  // the item's quantity as Mascara writes it
        bool BloqueiaLotes = false;
        int Situacao = 0;     // 0 free, 3 the origin's lots, 4 only the order's own lots
        int IdItem = 0;
    };
    virtual void LancaLote(IDigitacaoNotaLotes& Nota, const TAberturaLancaLote& Abertura)
    {
        (void)Nota;
        (void)Abertura;
        registroDetalhe::naoImplementada();
    }
    // "Controle de Lote" after an import: the lots of each product of the
    // items listed in Nota's lot table (CODPROD, QUANTIDADE); null when the
    // clerk cancelled.
    virtual std::unique_ptr<lotesSelecionados::TColProdsLotes> InformaLotesImportados(IDigitacaoNotaLotes& Nota)
    {
        (void)Nota;
        registroDetalhe::naoImplementada();
    }
    // "Baixa de Lotes na Consignação": the rows Lotes.LinhasConsignacao(), the
    // quantities checked by Lotes and confirmed by its btOkConsigClick; OK
    // and Limpar enabled only when Editavel.
    virtual void BaixaLotesConsignacao(TEscolhaLotesDigEmNf& Lotes, const QString& Produto, bool Editavel)
    {
        (void)Lotes;
        (void)Produto;
        (void)Editavel;
        registroDetalhe::naoImplementada();
    }
    // "Devolução / Entrada de Seriais": Tipo "D" a return, "E" an entry; the
    // serials typed replace Seriais on OK.
    struct TAberturaSeriais {
        QString Tipo;
        QString CodEmpresa;
        bool SomenteLeitura = false;
        QString TipoPedidoDevol;
        QString DocumentoDevolvido;
        int Quantidade = 0;
        QString CodProd;
        QString CodPedido;
        QString TipoPedido;
        bool VariosPedidos = false;
    };
    virtual void DevEntSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaSeriais& Abertura)
    {
        (void)Seriais;
        (void)Abertura;
        registroDetalhe::naoImplementada();
    }

    // "Reserva de Seriais": the serials of a sale item. Without PorDocumento
    // the clerk marks free serials; with it the dialog opens in Modo 5 (the
    // serials of the imported origin, TipoOrigem/CodOrigem, for the
    // document TipoDestino/CodDestino) or 3 (the item's own). On OK Seriais
    // takes the marked ones. Answers false when, by document, no serial
    // of the origin item was found.
    struct TAberturaReservaSeriais {
        bool PorDocumento = false;
        int Modo = 0;
        QString CodEmpresa;
        QString CodProd;
        int Quantidade = 0;
        int IdItem = 0;
        QString TipoOrigem, CodOrigem;
        QString TipoDestino, CodDestino;
    };
    virtual bool ReservaSeriais(QList<TSerialSelecionado>& Seriais, const TAberturaReservaSeriais& Abertura)
    {
        (void)Seriais;
        (void)Abertura;
        registroDetalhe::naoImplementada();
    }

    // "Componentes do Kit" of a standard kit: code, description, quantity
    // per kit and unit price of each component; edited (lines deleted or
    // added) only when Editavel. The list as the grid holds it after OK;
    // nothing when the dialog closed otherwise.
    struct TComponenteKit {
        QString CodProd;
        double Quantidade = 0;
        double PrecoUnit = 0;
    };
    virtual std::optional<QList<TComponenteKit>> AlteraKit(const QString& CodKit,
                                                             const QList<TComponenteKit>& Componentes, bool Editavel)
    {
        (void)CodKit;
        (void)Componentes;
        (void)Editavel;
        registroDetalhe::naoImplementada();
    }

    // "Detalhamento de kit": the kit's components as sale items (nothing
    // when the clerk gave up); on OK Kit holds the line's quantity, unit
    // price, discount and surcharge.
    struct TAberturaKit {
        QString CodKit;
        TVendaNF* Venda = nullptr;
        bool OrigemDav = false;
        bool OrigemCupom = false;
        bool BloqueiaAlteracao = false;
        QString Modo;  // "A" a stored kit line, empty a new one
        QString TipoVenda;
        QString CodPedido;
        TColItens* Itens = nullptr;  // the line's current items; not owned
        int SequencialKit = 0;
        QString CfopCabecalho2, CfopCabecalho, CodOperacao;
        double Quantidade = 0;
        QString CodCliente;
    };
    virtual std::shared_ptr<TColItens> DetalhamentoDeKit(std::unique_ptr<TKitcab>& Kit, const TAberturaKit& Abertura)
    {
        (void)Kit;
        (void)Abertura;
        registroDetalhe::naoImplementada();
    }
    // "Importação de Orçamento": the quote chosen (branch empty: the logged
    // one) and whether its receivables follow the invoice's date; nothing
    // when cancelled. CodPedido: the order the items go to (their serials
    // are kept for it).
    struct TOrcamentoEscolhido {
        QString CodOrc;
        QString CodEmpresa;
        bool ReceberPelaEmissao = true;
        // "Alterar informações dos itens" of a "DF" branch; nothing elsewhere.
        std::optional<bool> AlterarInfoItens;
        // The dialog's item list (the kit components chosen there); empty
        // when it has none.
        struct TItem {
            QString CodEmpresa, CodOrc, CodProd, CodGrade;
            double Quantidade = 0, PrecoUnit = 0, DescontoVlr = 0;
            QString ControleSerie;
            QString Seriais;  // each serial followed by ";"
        };
        QList<TItem> Itens;
    };
    virtual std::optional<TOrcamentoEscolhido> ImportacaoOrcamento(const QString& CodPedido)
    {
        (void)CodPedido;
        registroDetalhe::naoImplementada();
    }

    // The DAV search in its billed pre-sale mode (for the quote command when
    // PeloOrcamento); null when none was chosen.
    virtual std::shared_ptr<TVenda> SelecionaPreVenda(const QString& CodOper, bool PeloOrcamento)
    {
        (void)CodOper;
        (void)PeloOrcamento;
        registroDetalhe::naoImplementada();
    }
    // The invoice business object's copies of a coupon's order (kind 1 ECF,
    // 2 NFC-e, 3 SAT) and of a pre-sale into a new order of type "51", in
    // its own transaction; the new order (null: none), its notices in
    // Informacao and Alerta. A refusal is raised with its text.
    virtual std::unique_ptr<TPedidoc> ImportaCupom(int Tipo, const QString& CodOper, const TPedidoc& Cupom,
                                                   QString& Informacao, QString& Alerta)
    {
        (void)Tipo;
        (void)CodOper;
        (void)Cupom;
        (void)Informacao;
        (void)Alerta;
        registroDetalhe::naoImplementada();
    }
    virtual std::unique_ptr<TPedidoc> ImportaPreVenda(const QString& CodOper, TVenda& PreVenda,
                                                      const QString& CodPedido, QString& Informacao, QString& Alerta)
    {
        (void)CodOper;
        (void)PreVenda;
        (void)CodPedido;
        (void)Informacao;
        (void)Alerta;
        registroDetalhe::naoImplementada();
    }

    // "Importação de DAV": the DAV or pre-sale the clerk chose for the
    // branch and the operation, as a sale; null when none was chosen.
    virtual std::shared_ptr<TVenda> PesquisaImportacaoDAV(const QString& CodEmpresa, const QString& CodOper)
    {
        (void)CodEmpresa;
        (void)CodOper;
        registroDetalhe::naoImplementada();
    }
    // The delivery complement's check of a chosen DAV (with the totals
    // switch of its DAV settings): false with the reason in Motivo.
    virtual bool ValidaDocumentoDAV(TVenda& Venda, QString& Motivo)
    {
        (void)Venda;
        (void)Motivo;
        registroDetalhe::naoImplementada();
    }
    // "Confirmação das informações dos itens": the CFOP and CST of the
    // items of an imported order, changed in place.
    virtual void AlteraCFOPCSTnaNF(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                                   const QString& TipoPedido, const QString& CodOper, const QString& CodPedido)
    {
        (void)CFOPs;
        (void)CFOPs2;
        (void)CodEmpresa;
        (void)TipoPedido;
        (void)CodOper;
        (void)CodPedido;
        registroDetalhe::naoImplementada();
    }

    // "Importa Transferência com Estoque em Trânsito": the transfer of the
    // logged branch marked in the list, its document, the branch and its
    // items; nothing when the clerk gave up or none is in transit.
    struct TTransferenciaImportada {
        struct TItem {
            QString CodProd;
            QString Descricao;
            double Quantidade = 0;
        };
        QString Documento;
        QString CodEmpresa;
        QList<TItem> Itens;
    };
    virtual std::optional<TTransferenciaImportada> ImportaTransferencia() { registroDetalhe::naoImplementada(); }

    // "Seleção de Trocas": the exchanges marked under the operation, as an
    // order whose items are the exchanged lines (IdTroca and Sequencia name
    // the exchange item, Id_Item the origin item), and their kind: 1 when
    // every exchange has a fiscal origin document, 2 otherwise. Nothing when
    // none was chosen. SemDocumento disables the order-type choice.
    struct TTrocasSelecionadas {
        std::shared_ptr<TPedidoc> Troca;
        int Tipo = 0;
    };
    virtual std::optional<TTrocasSelecionadas> SelecionaTrocas(const QString& CodOper, bool SemDocumento)
    {
        (void)CodOper;
        (void)SemDocumento;
        registroDetalhe::naoImplementada();
    }

    // --- measures -------------------------------------------------------------
    // "Medidas" (F11): pieces, length, width and thickness of an item sold by
    // area or volume in Unidade ("M2" asks no thickness), the kept values
    // offered; false when cancelled.
    virtual bool Medidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                         double& Espessura)
    {
        (void)Unidade;
        (void)Pecas;
        (void)Comprimento;
        (void)Largura;
        (void)Espessura;
        registroDetalhe::naoImplementada();
    }

    // --- prescriptions --------------------------------------------------------
    // "Controle de Receituário" (sale closing): one row per product with its
    // number. OK keeps in Lista the rows whose number is not blank and
    // answers true only when none was blank; Cancel answers false and leaves
    // Lista as it was.
    virtual bool ControleReceituario(QList<TReceituarioItem>& Lista)
    {
        (void)Lista;
        registroDetalhe::naoImplementada();
    }

    // --- maximum discount per group -----------------------------------------
    // "Inconsistências no Desconto Máximo por Grupo" (sale closing): lists
    // the items beyond their group's limit; true when a supervisor's
    // authorisation ("Senha Alçada") lets billing go on, false on OK.
    virtual bool InconsistenciasDescontoGrupo(const TColProdutoSimplificado& Itens)
    {
        (void)Itens;
        registroDetalhe::naoImplementada();
    }

    // --- volume labels ---------------------------------------------------------
    // "Configuração de Parâmetros da Etiqueta": the invoice label models,
    // the model CodEtiq (when given) opened in consultation; the buttons
    // follow the user's level on the form.
    virtual void ConfiguraEtiquetaNF(const QString& NivelAcesso, const QString& CodEtiq)
    {
        (void)NivelAcesso;
        (void)CodEtiq;
        registroDetalhe::naoImplementada();
    }
    // The label printer of the label models: the grid of invoices (row 0
    // the headers, each later row's column 0 "*" when marked, the last
    // column the number of labels) printed on the model CodEtiq for the
    // table ("NFSAIDC") and the value given.
    virtual void ImprimeGradeEtiquetas(const QList<QStringList>& Grade, const QString& Tabela, int Valor,
                                       const QString& CodEtiq)
    {
        (void)Grade;
        (void)Tabela;
        (void)Valor;
        (void)CodEtiq;
        registroDetalhe::naoImplementada();
    }
};

// "Componentes do Kit" as the sales dialogs show it for the entry form:
// the bundle's AlteraKit forwards here. With none registered it raises
// "Rotina não implementada!".
struct TAlteraKitDigEmNf
    : FuncaoRegistrada<std::optional<QList<IDialogosDigEmNf::TComponenteKit>>(
          const QString& CodKit, const QList<IDialogosDigEmNf::TComponenteKit>& Componentes, bool Editavel)> {};

// The dialog behind IDialogosDigEmNf::InconsistenciasDescontoGrupo: the sale
// closing registers it; the entry form's dialogs forward to it.
struct TTelaDescontoGrupoDigEmNf : FuncaoRegistrada<bool(const TColProdutoSimplificado& Itens)> {};
