#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"
#include "params/dav/tipos_parametros_dav.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TColModelorelatoriodav;
class TColOrdempesquisaproduto;
class TColPrazoscontraentrega;
class TColUsuarioalteraprecodav;
class TConfigBalanca;
class TConfigBalancaDAO;
class TFormapagtodav;
class TFormapagtodavDaoImpl;
class TFormapgtoavistanodav;
class TFormapgtoavistanodavDao;
class TModelorelatoriodavDaoImpl;
class TOrdempesquisaprodutoDaoImpl;
class TParambalancadav;
class TParambalancadavDao;
class TPararentabilidade;
class TPararentabilidadeDao;
class TPrazoscontraentregaDao;
class TSQLConnection;
class TTipodoctocontasreceberdav;
class TTipodoctocontasreceberdavDao;
class TUsuarioalteraprecodavDaoImpl;

// One branch's DAV settings: its PARAMDAV row (one property per column,
// named after it; flags "S"/"N" in the older columns, 0/1 in the newer ones,
// enumerations as their ordinal) plus the dependent settings of the same
// branch read from their own tables. The model owns the dependent objects
// and frees them with itself; each may be missing (nullptr).
class TParamdav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Efetuarreserva, 0)
    MOVANTA_COLUNA(QString, Tpodav, {})
    MOVANTA_COLUNA(QString, Tpoprevenda, {})
    MOVANTA_COLUNA(QString, Usavendedor2, {})
    MOVANTA_COLUNA(QString, VendedorPorEmpresa, {})
    MOVANTA_COLUNA(QString, Pedirsegnumdavprevenda, {})
    MOVANTA_COLUNA(QString, Mascaraquant, {})
    MOVANTA_COLUNA(QString, Mascaravalor, {})
    MOVANTA_COLUNA(QString, Truncarvaloresitens, {})
    MOVANTA_COLUNA(QString, Validamultiplo, {})
    MOVANTA_COLUNA(int, Exibecomissaovendedor, 0)
    MOVANTA_COLUNA(int, Limitedecredito, 0)
    MOVANTA_COLUNA(int, Clienteemdebito, 0)
    MOVANTA_COLUNA(QString, Verificaatrasotodasfiliais, {})
    MOVANTA_COLUNA(int, Validadedavprevenda, 0)
    MOVANTA_COLUNA(int, Acaodoctoexpirado, 0)
    MOVANTA_COLUNA(int, Diasparaliberarreserva, 0)
    MOVANTA_COLUNA(int, Precopadraoavista, 0)
    MOVANTA_COLUNA(QString, Permitealterartpodocliente, {})
    MOVANTA_COLUNA(int, Alteraprecosdeprodutos, 0)
    MOVANTA_COLUNA(QString, Bloqueardescontoporitem, {})
    MOVANTA_COLUNA(QString, Bloquearacrescimoporitem, {})
    MOVANTA_COLUNA(double, Percmaxdescontonodocto, 0)
    MOVANTA_COLUNA(QString, Desconsiderarfretetotaldocto, {})
    MOVANTA_COLUNA(int, Vendaabaixoprecocusto, 0)
    MOVANTA_COLUNA(int, Vendaabaixoprecopromocional, 0)
    MOVANTA_COLUNA(int, Vendaabaixoprecoavista, 0)
    MOVANTA_COLUNA(int, Formaspagamentoativadas, 0)
    MOVANTA_COLUNA(int, Tpodoctocontasreceber, 0)
    MOVANTA_COLUNA(QString, Imagemimpressanodav, {})
    MOVANTA_COLUNA(QString, ExibirAgregados, {})
    MOVANTA_COLUNA(QString, ImportaItensVariasFiliais, {})
    MOVANTA_COLUNA(QString, SolicitaLiberacaoRemota, {})
    MOVANTA_COLUNA(QString, PermitirVendaCliBloqueado, {})
    MOVANTA_COLUNA(int, RelatorioPadrao, 0)
    MOVANTA_COLUNA(QDateTime, DataUltimaLibReservaAutom, datas::dataZero())
    MOVANTA_COLUNA(int, Vendaacimadescontopermitido, 0)
    MOVANTA_COLUNA(QString, LiberandoReservas, {})
    MOVANTA_COLUNA(QString, UtilizaConferenciaCega, {})
    MOVANTA_COLUNA(QString, UtilizaControledeEntregasDAV, {})
    MOVANTA_COLUNA(int, UtilizaProposta, 0)
    MOVANTA_COLUNA(int, UsaProfissional, 0)
    MOVANTA_COLUNA(int, UsaTipoVenda, 0)
    MOVANTA_COLUNA(int, UsaExpedicaoComplemento, 0)
    MOVANTA_COLUNA(int, PermiteAjusteQuantLote, 0)
    MOVANTA_COLUNA(int, ExibeTelaDeMedida, 0)
    MOVANTA_COLUNA(QString, Layout, {})
    MOVANTA_COLUNA(int, MostraProdutoBloqueado, 0)
    MOVANTA_COLUNA(int, MostraProdutoDesativado, 0)
    MOVANTA_COLUNA(int, ExibirMensagemNumDoc, 0)
    MOVANTA_COLUNA(int, GadgetDeInformacoes, 0)
    MOVANTA_COLUNA(int, VendedorInicio, 0)
    MOVANTA_COLUNA(int, ClienteComVendedorVinculado, 0)
    MOVANTA_COLUNA(int, ConsultaOutrosPedidos, 0)
    MOVANTA_COLUNA(int, ConsultaStatusPedidos, 0)
    MOVANTA_COLUNA(int, UsuarioVendedor, 0)
    MOVANTA_COLUNA(QString, ImgLogoClienteDav, {})
    MOVANTA_COLUNA(int, ValidarEstoque, 0)
    MOVANTA_COLUNA(int, ExibeObsCliente, 0)
    MOVANTA_COLUNA(int, GeraTrocoCredito, 0)
    MOVANTA_COLUNA(int, IncluirItemAutomatico, 0)
    MOVANTA_COLUNA(int, PermiteExcluirItensComLeitor, 0)
    MOVANTA_COLUNA(int, DinheiroGerarTrocoCredito, 0)
    MOVANTA_COLUNA(int, ChequeGerarTrocoCredito, 0)
    MOVANTA_COLUNA(int, ConvenioGerarTrocoCredito, 0)
    MOVANTA_COLUNA(int, CartaoGerarTrocoCredito, 0)
    MOVANTA_COLUNA(QString, ContaCaixaDinheiro, {})
    MOVANTA_COLUNA(QString, ContaCaixaChequeAVista, {})
    MOVANTA_COLUNA(QString, ContaCaixaChequeAPrazo, {})
    MOVANTA_COLUNA(QString, ContaCaixaReceber, {})
    MOVANTA_COLUNA(QString, ContaCaixaFinanceira, {})
    MOVANTA_COLUNA(QString, ContaCaixaTroco, {})
    MOVANTA_COLUNA(int, IntegraCaixaCheque, 0)
    MOVANTA_COLUNA(int, UsuarioEscolheRelatorio, 0)
    MOVANTA_COLUNA(int, NaoAlteraFormaPagOrcImportado, 0)
    MOVANTA_COLUNA(int, ImpPromissoria, 0)
    MOVANTA_COLUNA(int, ImpCarne, 0)
    MOVANTA_COLUNA(int, PedeSenhaReimpressao, 0)
    MOVANTA_COLUNA(int, AvisaEstoqueMinimo, 0)
    MOVANTA_COLUNA(int, PromissoriaVlrTotal, 0)
    MOVANTA_COLUNA(int, DiasSegurancaBloqCheque, 0)
    MOVANTA_COLUNA(int, CarenciaDebito, 0)
    MOVANTA_COLUNA(double, ValorMinimoParcela, 0)
    MOVANTA_COLUNA(int, VenderSomenteCodBarra, 0)
    MOVANTA_COLUNA(tiposDav::TPrecoDocumentoImportado, ImportaOrcPrecoAtual, tiposDav::pdiAtualiza)
    MOVANTA_COLUNA(int, UsaPrioridadeEntrega, 0)
    MOVANTA_COLUNA(int, DataEntregaPadrao, 0)
    MOVANTA_COLUNA(int, SempreMostrarPedidosNaEntrega, 0)
    MOVANTA_COLUNA(int, ValidaVdaAVistaFinalDAV, 0)
    MOVANTA_COLUNA(int, EstoqueTodasFiliais, 0)
    MOVANTA_COLUNA(int, ValidaQtdePerdida, 0)
    MOVANTA_COLUNA(int, SolicitarSenhaAlterarPedido, 0)
    MOVANTA_COLUNA(int, SolicitarSenhaIncluirPedido, 0)
    MOVANTA_COLUNA(int, MostraUltimoPreco, 0)
    MOVANTA_COLUNA(int, BloqueiaItensSemCusto, 0)
    MOVANTA_COLUNA(int, PedeSenhaSaidaDAV, 0)
    MOVANTA_COLUNA(int, TipoSenhaAoCancelar, 0)
    MOVANTA_COLUNA(int, ImportaEntregaOrc, 0)
    MOVANTA_COLUNA(int, ObrigarCliente, 0)
    MOVANTA_COLUNA(int, ObrigarTipoVenda, 0)
    MOVANTA_COLUNA(int, ObrigarProfissional, 0)
    MOVANTA_COLUNA(int, ObrigarVendedor2, 0)
    MOVANTA_COLUNA(int, ConfCegaNaoFaturados, 0)
    MOVANTA_COLUNA(int, ValidaDescontoPorItem, 0)
    MOVANTA_COLUNA(QDateTime, DataSincVersao, datas::dataZero())
    MOVANTA_COLUNA(int, InformarDestinoPedido, 0)
    MOVANTA_COLUNA(int, AlterarPedidoOutroVendedorPDA, 0)
    MOVANTA_COLUNA(int, UtilizaBotaoPesqBuscaCompleta, 0)
    MOVANTA_COLUNA(int, NaoUtilizaOrdenacaoPorLocal, 0)
    MOVANTA_COLUNA(int, UtilizaAmbientes, 0)
    MOVANTA_COLUNA(int, MostraTelaAmbienteAutomatica, 0)
    MOVANTA_COLUNA(int, AvisaProdutoRepetido, 0)
    MOVANTA_COLUNA(int, EnvioEmail, 0)
    MOVANTA_COLUNA(tiposDav::TIdentificaCliente, IdentificacaoClientes, tiposDav::icRazaoSocial)
    MOVANTA_COLUNA(int, VisualizaPDVOrcamentoPreVenda, 0)
    MOVANTA_COLUNA(int, AlteraPedidoSemMudarVendedor, 0)
    MOVANTA_COLUNA(int, TimeOutEmail, 0)
    MOVANTA_COLUNA(QString, LayoutOrcamento, {})
    MOVANTA_COLUNA(int, TipoDeDescontoPadrao, 0)
    MOVANTA_COLUNA(bool, AlterarPedidoOutroVendedor, false)
    MOVANTA_COLUNA(int, MostraPrecoEspecialComoDesconto, 0)
    MOVANTA_COLUNA(bool, Vendarapida, false)
    MOVANTA_COLUNA(bool, Clientepadrao, false)
    MOVANTA_COLUNA(int, AcaoAoValidarEstoque, 0)
    MOVANTA_COLUNA(tiposDav::TPrecoDocumentoImportado, Precoitemnotafiscalimportada, tiposDav::pdiAtualiza)
    MOVANTA_COLUNA(tiposDav::TPrecoDocumentoImportado, Precoitemprevendaimportada, tiposDav::pdiAtualiza)
    MOVANTA_COLUNA(tiposDav::TPrecoDocumentoImportado, Precoitemcupomimportado, tiposDav::pdiAtualiza)
    MOVANTA_COLUNA(tiposDav::TValidarParametro, ValidarExclusaoItem, tiposDav::vpAposGravar)
    MOVANTA_COLUNA(int, ValidaLimitesSomenteAoFaturar, 0)
    MOVANTA_COLUNA(tiposDav::TOrdemImpressaoPreVenda, OrdemImpressao, tiposDav::toiInclusao)
    MOVANTA_COLUNA(int, UsaCalculoImpostosNaPrevenda, 0)
    MOVANTA_COLUNA(QString, TpoImpostosPrevenda_DentroUF, {})
    MOVANTA_COLUNA(QString, TpoImpostosPrevenda_ForaUF, {})
    MOVANTA_COLUNA(int, ConsiderarPrecoVistaTipoVenda, 0)
    MOVANTA_COLUNA(int, Destacaitensnareimpressao, 0)
    MOVANTA_COLUNA(int, BloqueiaTelaLimiteCredito, 0)
    MOVANTA_COLUNA(int, TipoSenha, 0)
    MOVANTA_COLUNA(int, PesquisaIniciadoPor, 0)
    MOVANTA_COLUNA(int, PermiteReimportarOrcamento, 0)
    MOVANTA_COLUNA(int, VenderSomenteLeitor, 0)
    MOVANTA_COLUNA(tiposDav::TPrecoItemImportado, ImportarValoresItens, tiposDav::piiAtualiza)
    MOVANTA_COLUNA(int, DescAcresIncidemNoFrete, 0)
    MOVANTA_COLUNA(int, MostrarTelaDeEntregasAoFaturar, 0)
    MOVANTA_COLUNA(int, AcaoAoExcluirPreVenda, 0)
    MOVANTA_COLUNA_F(QString, DestacaProdSemEstoque, {}, "nova")
    MOVANTA_COLUNA(int, AcaoEstornoPagDigital, 0)
    MOVANTA_COLUNA(int, ImprimeComprovanteCartDigital, 0)
    MOVANTA_COLUNA(int, NumeroViasCartDigital, 0)
    MOVANTA_COLUNA(int, VisualizaPrecoPesqProd, 0)
    MOVANTA_COLUNA_F(QDateTime, DataUltimaLibDoctosExpirados, datas::dataZero(), "nova")
    MOVANTA_COLUNA(int, LiberandoDoctosExpirados, 0)
    MOVANTA_COLUNA(int, TipoVerificacaoTransportadora, 0)
    MOVANTA_COLUNA(int, ControlaAutorizacaoSaida, 0)
    MOVANTA_COLUNA(QString, Codoper_Lancamento, {})
    MOVANTA_COLUNA(QString, Codoper_Autorizacao_Saida, {})
    MOVANTA_COLUNA(int, Permitir_Pedido_Saida, 0)
    MOVANTA_COLUNA(int, Reimprime_Autorizacao_Saida, 0)
    MOVANTA_COLUNA(int, Controla_Alteracao_Saida, 0)
    MOVANTA_COLUNA(int, Autoriza_Saida_Outras_Filiais, 0)
    MOVANTA_COLUNA(int, Utiliza_Impressora_Bandeja, 0)
    MOVANTA_COLUNA(QString, Bandeja_Saida_Pedido, {})
    MOVANTA_COLUNA(int, Qtde_Itens_Saida_Pedido, 0)
    MOVANTA_COLUNA(int, Form_Pre_Impresso_Saida, 0)
    MOVANTA_COLUNA(int, ConfirmaAlteraTipoVenda, 0)
    MOVANTA_COLUNA(int, ConsideraFobRentabilidade, 0)
    MOVANTA_COLUNA(int, ImprimeDuplicata, 0)
    MOVANTA_COLUNA_F(QString, ImpressaoDocAutorizado, {}, "nova")
    MOVANTA_COLUNA(int, HabilitaPopUp, 0)
    MOVANTA_COLUNA(int, ControlaVendedorVenda, 0)
    MOVANTA_COLUNA(int, UsaCreditoCliente, 0)
    MOVANTA_COLUNA(int, ValidarEstoquePorGrupo, 0)
    MOVANTA_COLUNA(int, PermiteAlterarDataPedido, 0)
    MOVANTA_COLUNA(int, PermiteAlterarTipoOper, 0)

public:
    TParamdav();
    ~TParamdav();
    TParamdav(const TParamdav&) = delete;
    TParamdav& operator=(const TParamdav&) = delete;

    // The dependent settings; a setter takes the object over, freeing the
    // one it held.
    TPararentabilidade* GetPararentabilidade() const { return pararentabilidade_.get(); }
    void SetPararentabilidade(std::unique_ptr<TPararentabilidade> Valor);
    TParambalancadav* GetParambalancadav() const { return parambalancadav_.get(); }
    void SetParambalancadav(std::unique_ptr<TParambalancadav> Valor);
    TFormapagtodav* GetFormapagtodav() const { return formapagtodav_.get(); }
    // Also decides FormaPagamentoDavAtiva, unless Valor is nullptr, which
    // leaves it as it was.
    void SetFormapagtodav(std::unique_ptr<TFormapagtodav> Valor);
    TFormapgtoavistanodav* GetFormapgtoavistanodav() const { return formapgtoavistanodav_.get(); }
    void SetFormapgtoavistanodav(std::unique_ptr<TFormapgtoavistanodav> Valor);
    TColModelorelatoriodav* GetColModelorelatoriodav() const { return colModelorelatoriodav_.get(); }
    void SetColModelorelatoriodav(std::unique_ptr<TColModelorelatoriodav> Valor);
    // The users who may change product prices in a DAV of the branch; ask
    // TColUsuarioalteraprecodav::ContemUsuario, which takes a missing list.
    TColUsuarioalteraprecodav* GetColUsuarioalteraprecodav() const { return colUsuarioalteraprecodav_.get(); }
    void SetColUsuarioalteraprecodav(std::unique_ptr<TColUsuarioalteraprecodav> Valor);
    TTipodoctocontasreceberdav* GetTipodoctocontasreceberdav() const { return tipodoctocontasreceberdav_.get(); }
    void SetTipodoctocontasreceberdav(std::unique_ptr<TTipodoctocontasreceberdav> Valor);
    TColOrdempesquisaproduto* GetColOrdempesquisaproduto() const { return colOrdempesquisaproduto_.get(); }
    void SetColOrdempesquisaproduto(std::unique_ptr<TColOrdempesquisaproduto> Valor);
    TColPrazoscontraentrega* GetColPrazoscontraentrega() const { return colPrazoscontraentrega_.get(); }
    void SetColPrazoscontraentrega(std::unique_ptr<TColPrazoscontraentrega> Valor);
    TConfigBalanca* GetConfigBalanca() const { return configBalanca_.get(); }
    void SetConfigBalanca(std::unique_ptr<TConfigBalanca> Valor);

    // Whether the branch's DAV payment-form row enables at least one payment
    // form: any of its flags "S" (upper case) or its digital wallet 1.
    bool GetFormaPagamentoDavAtiva() const { return formaPagamentoDavAtiva_; }

private:
    std::unique_ptr<TPararentabilidade> pararentabilidade_;
    std::unique_ptr<TParambalancadav> parambalancadav_;
    std::unique_ptr<TFormapagtodav> formapagtodav_;
    std::unique_ptr<TFormapgtoavistanodav> formapgtoavistanodav_;
    std::unique_ptr<TColModelorelatoriodav> colModelorelatoriodav_;
    std::unique_ptr<TColUsuarioalteraprecodav> colUsuarioalteraprecodav_;
    std::unique_ptr<TTipodoctocontasreceberdav> tipodoctocontasreceberdav_;
    std::unique_ptr<TColOrdempesquisaproduto> colOrdempesquisaproduto_;
    std::unique_ptr<TColPrazoscontraentrega> colPrazoscontraentrega_;
    std::unique_ptr<TConfigBalanca> configBalanca_;
    bool formaPagamentoDavAtiva_ = false;
};

// PARAMDAV on the connection given (not owned), with the DAOs of the
// dependent tables on the same connection, each made at its first use and
// kept while this DAO lives. The DAO may serve any number of branches.
class TParamdavDao : public TDaoParametros<TParamdav> {
public:
    explicit TParamdavDao(TSQLConnection* Conexao);
    ~TParamdavDao() override;

    // The branch's settings with their dependent objects, owned by the
    // caller; nullptr when the branch has no PARAMDAV row (then no dependent
    // table is read). A column the table lacks keeps the model's starting
    // value. The profitability settings are the installation's
    // first row; the cash-on-delivery terms and the checkout scale are read
    // only when the database has their tables. A failure of any read but the
    // product search order's (which leaves that list missing) reaches the
    // caller, and nothing is returned; PARAMDAV's own as "Não foi possível
    // retornar o registro da tabela PARAMDAV. " and the cause.
    std::unique_ptr<TParamdav> BuscaPorEmpresa(const QString& Codempresa);
    // Whether the branch's blind check of goods is on: its
    // UTILIZACONFERENCIACEGA is "S". False without a row or with NULL.
    bool UtilizaConferenciaCega(const QString& Codempresa);

    TPararentabilidadeDao* GetPararentabilidadeDao();
    TParambalancadavDao* GetParambalancadavDao();
    TFormapagtodavDaoImpl* GetFormapagtodavDao();
    TFormapgtoavistanodavDao* GetFormapgtoavistanodavDao();
    TModelorelatoriodavDaoImpl* GetModelorelatoriodavDao();
    TUsuarioalteraprecodavDaoImpl* GetUsuarioalteraprecodavDao();
    TTipodoctocontasreceberdavDao* GetTipodoctocontasreceberdavDao();
    TOrdempesquisaprodutoDaoImpl* GetOrdempesquisaprodutoDao();
    TPrazoscontraentregaDao* GetPrazoscontraentregaDao();
    TConfigBalancaDAO* GetConfigBalancaDao();
    // The statements that take a branch's pre-sale settings back to the
    // base ones (its rows deleted, its report choices cleared), in order,
    // each with the parameter PCODEMPRESA.
    static QStringList ComandosReinicioFilial();
    // Runs one of them for the branch.
    static void ExecutaComandoFilial(TCustomConnection* Conexao, const QString& Comando, const QString& CodEmpresa);
    // The branch's row of the pre-sale report model (DAV_RELATORIOS),
    // written or created, personalised alike for pre-sales and quotes.
    static void GravaRelatorioDAV(TCustomConnection* Conexao, int CodModeloRel, const QString& CodEmpresa,
                                  const QString& Descricao, int Personalizado);

private:
    TSQLConnection* conexao_;  // of the dependent DAOs

    std::unique_ptr<TPararentabilidadeDao> pararentabilidadeDao_;
    std::unique_ptr<TParambalancadavDao> parambalancadavDao_;
    std::unique_ptr<TFormapagtodavDaoImpl> formapagtodavDao_;
    std::unique_ptr<TFormapgtoavistanodavDao> formapgtoavistanodavDao_;
    std::unique_ptr<TModelorelatoriodavDaoImpl> modelorelatoriodavDao_;
    std::unique_ptr<TUsuarioalteraprecodavDaoImpl> usuarioalteraprecodavDao_;
    std::unique_ptr<TTipodoctocontasreceberdavDao> tipodoctocontasreceberdavDao_;
    std::unique_ptr<TOrdempesquisaprodutoDaoImpl> ordempesquisaprodutoDao_;
    std::unique_ptr<TPrazoscontraentregaDao> prazoscontraentregaDao_;
    std::unique_ptr<TConfigBalancaDAO> configBalancaDao_;
};
