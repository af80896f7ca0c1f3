#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/entryform/receituario_item.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>

class IFormularioDigitacaoNF;
class TNfsaidcapuracaoicmsst;
class TItem;
class TNotaProdutoRural;
class TMunicipionfse;
class TPedidoiVeiculo;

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
    // "Transmissão NF-e em Contingência": the pending contingency invoices.
    virtual void MostrarContingenciaNFe() { registroDetalhe::naoImplementada(); }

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

    // --- items ---------------------------------------------------------------
    // "Pesquisa de Produtos" in its item-selection mode: the code and the
    // description of the product chosen, nothing when the clerk chose none.
    virtual std::optional<QPair<QString, QString>> PesquisaProdutoItem() { registroDetalhe::naoImplementada(); }
    // "Produtos Repetidos": the items (ID_ITEM) of the document that hold
    // the product; the one chosen with OK, nothing on Cancel.
    virtual std::optional<int> ProdutosRepetidos(const QString& CodProd, const QList<int>& IdsItem)
    {
        Q_UNUSED(CodProd);
        Q_UNUSED(IdsItem);
        registroDetalhe::naoImplementada();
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
    // for the CST (3 digits) and the client; -5 when none was chosen.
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
    // "Informa motivo de desoneração" for the CST (3 digits) and customer:
    // the motive chosen, -5 when none was.
    virtual int FInformaMotivoDesoneracao(const QString& CST, const QString& CodCliente)
    {
        (void)CST;
        (void)CodCliente;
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

    // --- measures -------------------------------------------------------------
    // "Medidas" (F11): pieces, length, width and thickness of an item sold by
    // area or volume, the kept values offered; false when cancelled.
    virtual bool Medidas(double& Pecas, double& Comprimento, double& Largura, double& Espessura)
    {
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
    virtual bool InconsistenciasDescontoGrupo(const QList<std::shared_ptr<TItem>>& Itens)
    {
        (void)Itens;
        registroDetalhe::naoImplementada();
    }
};
