#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "model/pedidos/pedido/tipos/tipos_pedido.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

class TCdoperc;
class TCliente;
class TColPedidoi;
class TColVendaPerdida;
class TFiliais;
class TTipovenda;
class TTranspt;
class TVendedor;

// The header of an order, pre-sale, DAV, quote, coupon sale, service order
// or exit authorisation: one PEDIDOC row, keyed by branch, order type and
// order code. Besides its columns it holds the objects its codes point to
// (branches, customers, sellers, sale type, operation type, carrier), its
// items and its lost sales. Those are shared: copies of a header and other
// holders keep the very same objects, and a header never ends them for the
// others.
//
// A header made by its constructor has every default below and an empty
// object in each linked member, so the code that fills a new order writes
// straight into them. A header read from PEDIDOC is built without the
// constructor: only the row's columns are set (so Codstatuspedido is not
// "01" and ControleEntrega is false unless the row says so), and every
// linked member is absent until the related objects are loaded.
//
// The codes and the linked members meet at fixed moments: the writer copies
// each present member's code into its column, the reader loads each member
// from its column; in between they may differ.
class TPedidoc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Codempresaorc, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codcliente2, {})
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(QString, Codvendedor2, {})
    MOVANTA_COLUNA(QString, Codtvenda, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Codrota, {})
    MOVANTA_COLUNA(QString, Codlocal, {})
    MOVANTA_COLUNA(int, Codproj, 0)
    MOVANTA_COLUNA(QString, CodCNAE, {})
    MOVANTA_COLUNA(QString, CodTurno, {})
    MOVANTA_COLUNA(QString, Turno, {})
    MOVANTA_COLUNA(QString, Codcontentrega, {})
    MOVANTA_COLUNA(QString, Codigomidia, {})
    MOVANTA_COLUNA(QString, CodMotivoNaoVenda, {})
    MOVANTA_COLUNA(QDateTime, Datapedido, {})
    MOVANTA_COLUNA(QString, Hora, {})
    MOVANTA_COLUNA(QDateTime, Datafatura, {})
    MOVANTA_COLUNA(QDateTime, Dataentrega, {})
    MOVANTA_COLUNA(QString, Horaentrega, {})
    MOVANTA_COLUNA(QDateTime, Datapospago, {})
    MOVANTA_COLUNA(QDateTime, Dataprevistaentrega, {})
    MOVANTA_COLUNA(QDateTime, Dataentregareceita, {})
    MOVANTA_COLUNA(QDateTime, Dtvalidadedocto, {})
    MOVANTA_COLUNA(QDateTime, DataCancelamento, {})
    MOVANTA_COLUNA(QString, HoraCancelamento, {})
    MOVANTA_COLUNA(QString, UsuarioQueCancelou, {})
    MOVANTA_COLUNA(double, Comissao, 0)
    MOVANTA_COLUNA(double, Comissao2, 0)
    MOVANTA_COLUNA(double, Descontoperc, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(double, Vlracrescimo, 0)
    MOVANTA_COLUNA(double, Frete, 0)
    MOVANTA_COLUNA(QString, Tipofrete, {})
    MOVANTA_COLUNA(double, Qtdfrete, 0)
    MOVANTA_COLUNA(double, Vlrticket, 0)
    MOVANTA_COLUNA(double, Juros, 0)
    MOVANTA_COLUNA(double, Descontotroca, 0)
    MOVANTA_COLUNA(double, Descperctroca, 0)
    MOVANTA_COLUNA(double, Outrasdespesas, 0)
    MOVANTA_COLUNA(double, Seguro, 0)
    MOVANTA_COLUNA(double, Totalpedido, 0)
    MOVANTA_COLUNA(double, Descpermuta, 0)
    MOVANTA_COLUNA(double, Desccredito, 0)
    MOVANTA_COLUNA(double, Descfinanceiro, 0)
    MOVANTA_COLUNA(double, Descontoanterior, 0)
    MOVANTA_COLUNA(double, Acrescimoanterior, 0)
    MOVANTA_COLUNA(double, DescontoAtacado, 0)
    MOVANTA_COLUNA(double, Valorrestituicaoicmsst, 0)
    MOVANTA_COLUNA(QString, CodoperImpostosPrevenda, {})
    MOVANTA_COLUNA(double, TotalImpostosPrevenda, 0)
    MOVANTA_COLUNA(pedidos::TTipoDesconto, TipoDesconto, pedidos::dValor)
    MOVANTA_COLUNA(double, PercentualDesconto, 0)
    MOVANTA_COLUNA(int, TruncaValor, 0)
    MOVANTA_COLUNA(int, FreteIncideDescAcresDAV, 1)
    MOVANTA_COLUNA(QString, NumeroCTEAnulacao, {})
    MOVANTA_COLUNA(QString, SerieCTEAnulacao, {})
    MOVANTA_COLUNA(double, ValorCTEAnulacao, 0)
    MOVANTA_COLUNA(QString, Faturado, {})
    MOVANTA_COLUNA(int, FaturadoPelaNF, 0)
    MOVANTA_COLUNA(QString, Statuspedido, {})
    MOVANTA_COLUNA(QString, Codstatuspedido, QStringLiteral("01"))
    MOVANTA_COLUNA(QString, Tipodocto, {})
    MOVANTA_COLUNA(int, Tipoencerramento, 0)
    MOVANTA_COLUNA(QString, Transito, {})
    MOVANTA_COLUNA(QString, Flagintegracao, {})
    MOVANTA_COLUNA(QString, Conferido, {})
    MOVANTA_COLUNA(QString, Espelhodav, {})
    MOVANTA_COLUNA(bool, ControleEntrega, true)
    MOVANTA_COLUNA(int, Impressaocompvenda, 0)
    MOVANTA_COLUNA(int, Vezesimpresso, 0)
    MOVANTA_COLUNA(int, Qtdeimpressao, 0)
    MOVANTA_COLUNA(int, Doctoexpiradocancelado, 0)
    MOVANTA_COLUNA(int, Possui_Item_Financeiro, 0)
    MOVANTA_COLUNA(int, Status_Pre_Venda1, 0)
    MOVANTA_COLUNA(int, Status_Pre_Venda2, 0)
    MOVANTA_COLUNA(int, Senha_Vendedor_Informada, 0)
    MOVANTA_COLUNA(int, Lancamento_Saida_DavPv, 0)
    MOVANTA_COLUNA(tiposPedido::TTipoDocumentoPedido, TipoDocumentoPedido, tiposPedido::tdNenhum)
    MOVANTA_COLUNA(int, DestinoPedido, 0)
    MOVANTA_COLUNA(QString, Prioridadeentrega, {})
    MOVANTA_COLUNA(QString, Versao, {})
    MOVANTA_COLUNA(QString, Codpedidovenda, {})
    MOVANTA_COLUNA(QString, Codpedidotroca, {})
    MOVANTA_COLUNA(QString, Codpedidooriginal, {})
    MOVANTA_COLUNA(QString, Tipopedidoimportado, {})
    MOVANTA_COLUNA(QString, Codpedidoimportado, {})
    MOVANTA_COLUNA(QString, CodEmpresaImportado, {})
    MOVANTA_COLUNA(QString, Codpedidodevolucao, {})
    MOVANTA_COLUNA(QString, Tipopedidodevolucao, {})
    MOVANTA_COLUNA(QString, Codorc, {})
    MOVANTA_COLUNA(QString, NumNFOrigCompl, {})
    MOVANTA_COLUNA(QString, Serienforigem, {})
    MOVANTA_COLUNA(QString, Devolnumordmovirec, {})
    MOVANTA_COLUNA(QString, Coodavimpfiscal, {})
    MOVANTA_COLUNA(QString, Numcupom, {})
    MOVANTA_COLUNA(QString, Maquina, {})
    MOVANTA_COLUNA(QString, Tipodav, {})
    MOVANTA_COLUNA(QString, Id_davpv, {})
    MOVANTA_COLUNA(QString, Idprecliente, {})
    MOVANTA_COLUNA(QString, Pedidocompra, {})
    MOVANTA_COLUNA(QString, Pedidocliente, {})
    MOVANTA_COLUNA(QString, Occliente, {})
    MOVANTA_COLUNA(QString, PedidosSaida, {})
    MOVANTA_COLUNA(QString, CodOrcamentoSelfColor, {})
    MOVANTA_COLUNA(QDateTime, DataOrcamentoSelfColor, {})
    MOVANTA_COLUNA(QString, CodOrcamentoShotColor, {})
    MOVANTA_COLUNA(QDateTime, DataOrcamentoShotColor, {})
    MOVANTA_COLUNA(QString, Sistemaorigem, {})
    MOVANTA_COLUNA(QString, Registroemuso, {})
    MOVANTA_COLUNA(QString, Usadopor, {})
    MOVANTA_COLUNA(QString, UsuarioWindows, {})
    MOVANTA_COLUNA(QString, NomeMaquina, {})
    MOVANTA_COLUNA(QString, HashMaquina, {})
    MOVANTA_COLUNA(QString, AplicativoUsandoRegistro, {})
    MOVANTA_COLUNA(QString, UsuarioLiberouRegistroEmUso, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QString, Usuarioliberacao, {})
    MOVANTA_COLUNA(QString, Quemcomprou, {})
    MOVANTA_COLUNA(QString, Cep_Local_Entrega, {})
    MOVANTA_COLUNA(QString, Endereco_Local_Entrega, {})
    MOVANTA_COLUNA(QString, Numero_Local_Entrega, {})
    MOVANTA_COLUNA(QString, Complemento_Local_Entrega, {})
    MOVANTA_COLUNA(QString, Bairro_Local_Entrega, {})
    MOVANTA_COLUNA(QString, Estado_Local_Entrega, {})
    MOVANTA_COLUNA(QString, CodCidade_Local_Entrega, {})
    MOVANTA_COLUNA(int, Idpedidoecom, 0)
    MOVANTA_COLUNA(QString, Codpedidoecom, {})
    MOVANTA_COLUNA(QDateTime, Datasincecom, {})
    MOVANTA_COLUNA(QDateTime, Datafinalizapedidoecom, {})
    MOVANTA_COLUNA(QString, Statuspedidoecom, {})
    MOVANTA_COLUNA(QDateTime, Dataenviopedidoecom, {})
    MOVANTA_COLUNA(QString, Codrastreiaecom, {})
    MOVANTA_COLUNA(QString, Codretornoenvioecom, {})
    MOVANTA_COLUNA(QString, Nomedestecom, {})
    MOVANTA_COLUNA_F(QString, Observacao, {}, "blob")
    MOVANTA_COLUNA(QString, Observacao1, {})
    MOVANTA_COLUNA(QString, Observacao2, {})
    MOVANTA_COLUNA(QString, Observacao3, {})
    MOVANTA_COLUNA(QString, Controle, {})
public:
    TPedidoc();
    explicit TPedidoc(db::SemConstrutor) {}
    ~TPedidoc();

    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilialOrc() const { return filialOrc_; }
    void SetFilialOrc(std::shared_ptr<TFiliais> Valor) { filialOrc_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilialImportado() const { return filialImportado_; }
    void SetFilialImportado(std::shared_ptr<TFiliais> Valor) { filialImportado_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente2() const { return cliente2_; }
    void SetCliente2(std::shared_ptr<TCliente> Valor) { cliente2_ = std::move(Valor); }
    const std::shared_ptr<TVendedor>& GetVendedor() const { return vendedor_; }
    void SetVendedor(std::shared_ptr<TVendedor> Valor) { vendedor_ = std::move(Valor); }
    const std::shared_ptr<TVendedor>& GetVendedor2() const { return vendedor2_; }
    void SetVendedor2(std::shared_ptr<TVendedor> Valor) { vendedor2_ = std::move(Valor); }
    const std::shared_ptr<TTipovenda>& GetTipovenda() const { return tipovenda_; }
    void SetTipovenda(std::shared_ptr<TTipovenda> Valor) { tipovenda_ = std::move(Valor); }
    const std::shared_ptr<TCdoperc>& GetCdoperc() const { return cdoperc_; }
    void SetCdoperc(std::shared_ptr<TCdoperc> Valor) { cdoperc_ = std::move(Valor); }
    const std::shared_ptr<TTranspt>& GetTransportadora() const { return transportadora_; }
    void SetTransportadora(std::shared_ptr<TTranspt> Valor) { transportadora_ = std::move(Valor); }
    const std::shared_ptr<TColPedidoi>& GetItens() const { return itens_; }
    void SetItens(std::shared_ptr<TColPedidoi> Valor) { itens_ = std::move(Valor); }
    const std::shared_ptr<TColVendaPerdida>& GetVendasPerdidas() const { return vendasPerdidas_; }
    void SetVendasPerdidas(std::shared_ptr<TColVendaPerdida> Valor) { vendasPerdidas_ = std::move(Valor); }

    // The invoice number one listing fills; the code of the old-style quote
    // a pre-sale was made from.
    QString GetNumeroNF() const { return numeroNF_; }
    void SetNumeroNF(const QString& Valor) { numeroNF_ = Valor; }
    QString GetCodOrcamentoAntigo() const { return codOrcamentoAntigo_; }
    void SetCodOrcamentoAntigo(const QString& Valor) { codOrcamentoAntigo_ = Valor; }

    // The whole discount: Descontovlr, plus Descontoperc of the items'
    // (price - unit discount) x quantity, cancelled items included, cut to
    // cents. 0 without an item list.
    double RetornaValorDesconto() const;
    // The summed quantity of the items that are not services; 0 without an
    // item list.
    double RetornaQuantidadeProdutos() const;

private:
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TFiliais> filialOrc_;
    std::shared_ptr<TFiliais> filialImportado_;
    std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TCliente> cliente2_;
    std::shared_ptr<TVendedor> vendedor_;
    std::shared_ptr<TVendedor> vendedor2_;
    std::shared_ptr<TTipovenda> tipovenda_;
    std::shared_ptr<TCdoperc> cdoperc_;
    std::shared_ptr<TTranspt> transportadora_;
    std::shared_ptr<TColPedidoi> itens_;
    std::shared_ptr<TColVendaPerdida> vendasPerdidas_;
    QString numeroNF_;
    QString codOrcamentoAntigo_;
};

// Order headers, in the order they were read; the list owns them.
class TColPedidoc : public TListaDe<TPedidoc> {
    Q_GADGET
public:
    TColPedidoc() : TListaDe<TPedidoc>(true) {}
    int Add(std::unique_ptr<TPedidoc> Pedidoc) { return Adicionar(Pedidoc.release()); }

    // The codes of the headers in list order joined by ", "; empty without
    // a list.
    static QString RetornaCodigos(const TColPedidoc* Lista);
};

// The newest order that imported a given order.
struct TPedidoImportador {
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Codcliente;
    int TipoDocumentoPedido = tiposPedido::tdNenhum;
};

// Who holds an order open.
struct TRegistroEmUso {
    QString RegistroEmUso;
    QString UsadoPor;
    QString UsuarioWindows;
    QString NomeMaquina;
    QString HashMaquina;
    QString AplicativoUsandoRegistro;
    QString Reservado;
};

// The filter of the several-orders listing.
struct TFiltros {
    QString Codempresa;
    QString Codcliente;
    QString DataInicial;
    QString DataFinal;
    QStringList TiposPedido;
    int SituacaoReceber = 0;
    bool SemOperacao = false;
    bool TodosClientes = false;
    bool TodasFiliais = false;
    bool ExcluiTipo11 = false;
    bool SomenteTipo66 = false;
    bool IncluiEncerramento2 = false;
    bool SemAtualizaEstoque = false;
};
