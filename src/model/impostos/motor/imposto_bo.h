#pragma once

#include <QDate>
#include <QString>

#include <memory>

class TSQLConnection;
class TVenda;
class TVendaNF;
class TItem;
class TPedidoc;
class TCdoperc;
class TColCdoperc;
class TEstados;
class TCidades;
class TFiliais;
class TParacad;
class TParanf;
class TParafat;
class TParanfe;
class TParanfse;
class TParatlm;
class TPerfilimposto;
class TPerfisImpostoDoCalculo;

// The share of the DIFAL that goes to the destination state on a date.
double PercentualPartilhaDIFAL(const QDate& Data);

// The tax engine: computes every tax of the items of one sale (ICMS with its
// relief, ST, DIFAL and FCP, IPI, PIS and COFINS, the service taxes and
// retentions, the approximate burden) and writes them into each item's tax
// object.
//
// One instance for the process. The connection is the one given to the
// first getInstancia (not owned). The parameter rows belong to one branch:
// getInstancia with another branch code reloads them, so a branch switch
// never computes with another branch's settings.
//
// The operations are split over several source files by tax; the state the
// steps share (the document's operation type, states and city, the profile
// of the current item) is set by the frame and read by every step as the
// frame left it. Main thread only; two runs never interleave.
class TImpostoBO {
public:
    static TImpostoBO* getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa);
    static void destruirInstancia();

    ~TImpostoBO();
    TImpostoBO(const TImpostoBO&) = delete;
    TImpostoBO& operator=(const TImpostoBO&) = delete;

    // ---- frame (imposto_bo.cpp) --------------------------------------------
    void CalcularImpostos(TVenda& Venda, bool RatearOutras);
    void CarregarAliquotasItem(TItem* Item);
    void CarregarParametros(const QString& CodEmpresa);
    void ValidarCadastros(TVenda& Venda);
    bool CarregarPerfilImposto(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper,
                               const QString& CodClasfis, const QString& CodSegmento);
    bool UsaPerfilImposto(const TItem& Item);
    static bool EstadoNaLista(const TEstados* Estado, const QString& Lista);

    TSQLConnection* GetConexao() const { return Conexao; }
    const QString& GetCodEmpresa() const { return CodEmpresa_; }
    // The tax profiles of the running calculation: each product, branch,
    // operation, classification and segment looked up once per run (the ST
    // choice asks PerfilST of the same object).
    TPerfisImpostoDoCalculo& PerfisDoCalculo();

    // ---- apportioning of header values (imposto_bo_rateio.cpp) --------------
    void RatearValores(TVenda& Venda, bool RatearOutras);
    double RetornaPercentualRateio(TItem& Item, bool TodosItens);
    void RatearDescontoCabecalho(TVenda& Venda);
    void RatearFrete(TVenda& Venda);
    void RatearOutrasDespesas(TVenda& Venda, bool RatearOutras);
    void RatearSeguro(TVenda& Venda);
    void RatearAFRMM(TVenda& Venda);
    void RatearDeducaoBaseISS(TVenda& Venda);
    static double CalcularValorItem(bool Truncar, double Quantidade, double Preco, double Desconto, double Acrescimo,
                                    double Deducao);


    // ---- ICMS rates, calculation, relief and credit (imposto_bo_icms.cpp) ----
    void CarregarAliquotaICMS(TItem& Item);
    double RetornaAliquotaUF(const QString& UF);
    double RetornaAliquotaInterestadual(TItem& Item);
    double RetornaAliquotaInterestadualRegioes(const QString& UFOrigem, const QString& UFDestino);
    void CalcularICMS(TItem& Item);
    bool CalcularICMSMonofasico(TItem& Item);
    void CalcularReducaoBaseICMS(TItem& Item);
    double RetornaMaiorAliquotaICMS(TItem& Item);
    int RetornaMotivoDesoneracao(TItem& Item);
    double CalcularICMSDesonerado(TItem& Item);
    static bool EhCSTSemTributacaoICMS(const QString& CST);
    double RetornaAliquotaCreditoICMS(TItem& Item);
    void CalcularAproveitamentoCreditoICMS(TItem& Item);
    // The fixed base of a product with a fiscal guideline value
    // (VLRPAUTAFISCAL above 0.001 on its detail row): that value x the
    // quantity x the digits of the item's unit read as an integer (1 when it
    // has none). False for any other item. Raises when the unit's digits are
    // no valid integer.
    static bool BasePautaFiscal(const TItem& Item, double& Base);


    // ---- ST rates and calculation (imposto_bo_st.cpp) -----------------------
    void CarregarAliquotaBaseICMSST(TItem& Item);
    bool GeraICMSSTNaoContribuinte(TItem& Item);
    void RetornaOperacaoST(const QString& CodProd, const QString& UF, QString& CodOper, const QString& CodEmpresa);
    void CalcularICMSST(TItem& Item);


    // ---- DIFAL and FCP (imposto_bo_difal.cpp) --------------------------------
    void CalcularDIFAL(TItem& Item);
    bool VerificaIsencaoDIFAL(TItem& Item);
    bool DevidoDIFALCST60(TItem& Item);
    void CarregarAliquotasDIFAL(TItem& Item);
    double CalcularBaseDIFAL(TItem& Item, bool ParaICMS, bool ParaDIFAL);
    void RetornaEstadoNFeCliente(const QString& CodCliente, QString& UF);


    // ---- CFOP and CSOSN choice, simulation (imposto_bo_cfop.cpp) -------------
    void DefinirCFOP(TItem& Item);
    static bool EhOperacaoRetornoCFOP(const TCdoperc* Cdoperc);
    bool ExisteCstCfop(const QString& CST, const QString& CFOP);
    bool VerificaCstCfop(const QString& CST, const QString& CFOP);
    bool ExisteCsosnCfop(const QString& CSOSN, const QString& CFOP);
    void MontaMensagemCSOSN(TItem& Item, QString& CSOSN);
    void RetornaCSOSNProduto(const QString& CodCliente, const QString& CodProd, QString& CSOSN);
    void CopiarCodEnqIPI(TItem& Item);
    double SimularICMSProduto(const QString& CodProd, const QString& UF, const QString& UFFCP, double ValorLiquido,
                              double ValorBruto, const QString& CodOper, const QString& CodSegmento);
    double SimularICMSProdutoUF(const QString& CodProd, const QString& UF, double ValorLiquido, double ValorBruto,
                                const QString& CodOper, const QString& CodSegmento);
    // Whether every item of the order that must take its taxes from a tax
    // profile has one (and, for a Simples Nacional ST code, one for the ST
    // operation); the items that lack it are shown in the shared list of
    // inconsistencies, which is emptied afterwards. Origem 1 (the import of
    // pre-sales) looks the profiles up under the pre-sale's tax operation.
    bool ValidaPerfilImpostoItens(TPedidoc& Pedidoc, TVendaNF& VendaNF, int Origem = 0);


    // ---- IPI (imposto_bo_ipi.cpp) -----------------------------------------------
    double RetornaAliquotaIPI(TItem& Item);
    void CalcularIPI(TItem& Item);
    bool EhOperacaoExterior(TVenda& Venda);


    // ---- PIS and COFINS of goods (imposto_bo_pis_cofins.cpp) ------------------
    void CarregarAliquotaCSTPIS(TItem& Item);
    void CarregarAliquotaCSTCOFINS(TItem& Item);
    void CalcularPIS(TItem& Item);
    void CalcularCOFINS(TItem& Item);
    void CalcularExclusaoICMSBasePisCofins(TItem& Item);
    std::unique_ptr<TColCdoperc> RetornaOperacoesOrigem(TItem& Item);


    // ---- service taxes and retentions (imposto_bo_servicos.cpp) ---------------
    double RetornaAliquotaISS(TItem& Item);
    double RetornaAliquotaCreditoISS(TItem& Item);
    double RetornaAliquotaIRRF(TItem& Item);
    double RetornaAliquotaCSLL(TItem& Item);
    double RetornaAliquotaISSListaServico(const QString& CodProd, const QString& CodEmpresa, const QString& CodCidade);
    double RetornaAliquotaIRRFCidade(const QString& CodCidade, bool Produto);
    void CalcularISS(TItem& Item);
    void CalcularCreditoISS(TItem& Item);
    void CalcularIRRF(TItem& Item);
    void CalcularCSLL(TItem& Item);
    void CalcularINSS(TItem& Item);
    void CalcularPISServico(TItem& Item);
    void CalcularCOFINSServico(TItem& Item);
    bool VerificaMinimoRetencaoPisCofins(TVenda& Venda);
    void CarregarPrefeituraNFSe();


    // ---- totals, autonomous freight, tax burden (imposto_bo_totais.cpp) -------
    double RetornaTotalNF(TVendaNF& Venda, bool SemDescontoAtacado);
    double RetornaTotalNFServico(TVendaNF& Venda);
    void CalcularFreteAutonomo(TItem& Item);
    bool CalcularTributosAproximados(TItem& Item);


    // ---- state the frame sets and every step reads ----------------------------
    TSQLConnection* Conexao = nullptr;
    std::unique_ptr<TParacad> Paracad;
    std::unique_ptr<TParanf> Paranf;
    std::unique_ptr<TParafat> Parafat;
    std::unique_ptr<TParanfe> Paranfe;
    std::unique_ptr<TParanfse> Paranfse;
    std::shared_ptr<TFiliais> Filial;
    // The document's operation type: the order's own, or one read here.
    std::shared_ptr<TCdoperc> Cdoperc;
    // The document's states and city: the customer's and the branch's,
    // referenced only (they belong to the document's customer and branch).
    const TEstados* EstadoCliente = nullptr;
    const TEstados* EstadoFilial = nullptr;
    const TEstados* EstadoEntrega = nullptr;
    const TCidades* CidadeCliente = nullptr;
    // The profile of the current item, owned by PerfisDoCalculo (valid for
    // the running calculation).
    const TPerfilimposto* PerfilImposto = nullptr;
    bool UsaPerfil = false;
    QString UFsDifalSimplesNacional;
    bool InformaIPIOutrasDespesas = false;
    double ValorExclusaoICMSBasePisCofins = 0;
    std::unique_ptr<TColCdoperc> OperacoesOrigem;
    int PrefeituraNFSe = 0;
    std::unique_ptr<TParatlm> Paratlm;

private:
    TImpostoBO(TSQLConnection* Conexao, const QString& CodEmpresa);

    QString CodEmpresa_;

    // ---- apportioning: private state --------------------------------------------
    // The totals and item values of the sale RatearValores is spreading
    // over, computed once for its six routines.
    struct RodadaRateio;
    std::shared_ptr<RodadaRateio> rodadaRateio_;
    const struct TotaisDoRateio& totaisDoRateio(const TVenda& Venda, std::shared_ptr<TotaisDoRateio>& Local);


    // ---- ICMS: private state -----------------------------------------------------
    // Rows read once per calculation: FCP rates, equipment reductions, fuel
    // rows and the relief and profile switches (imposto_bo_icms.cpp).
    struct TCachesIcms;
    std::shared_ptr<TCachesIcms> cachesIcms_;
    TCachesIcms& CachesIcms();
    double AliquotaFCPProduto(const QString& CodProd, const QString& UF);
    double PercentualReducaoEquipamento(int Id);
    bool ConsiderarCSOSNPerfilDoCalculo();
    bool DesoneradoOrgaoPublicoSemArredondamento();
    // Whether a Simples Nacional branch's item loses its own ICMS (CST
    // "041"); the ICMS calculation also keeps it for CSOSN "x900".
    bool IsentoPeloSimplesNacional(TItem& Item, bool ConsideraCSOSN900);
    // The codes of a Simples Nacional branch whose state gives the profile
    // priority; true when the item takes no rates.
    bool PrioridadeSimplesNacional(TItem& Item, const QString& CodOper);
    bool VendaZonaFranca(TItem& Item);


    // ---- ST: private state -------------------------------------------------------
    // What ST reads that does not change during one calculation: the
    // branch's parameters, the ST-by-state rows, the profiles' ST
    // operations and ST profiles, the stock rows of fuels (imposto_bo_st.cpp).
    std::shared_ptr<struct TCacheCalculoST> cacheST_;
    TCacheCalculoST& CacheST();


    // ---- DIFAL and FCP: private state --------------------------------------------
    // What DIFAL and FCP read that does not change during one calculation:
    // the formula controller with its rows, the FCP rates, the CFOP rows,
    // the customers' NF-e states (imposto_bo_difal.cpp).
    std::shared_ptr<struct TCacheCalculoDifal> cacheDifal_;
    TCacheCalculoDifal& CacheDifal();


    // ---- CFOP and CSOSN: private state -------------------------------------------
    // The CST-CFOP and CSOSN-CFOP links, the home country's code and the
    // profiles the CFOP choice asks for, read once per calculation.
    struct TCachesCfop;
    std::shared_ptr<TCachesCfop> CachesCfop_;
    TCachesCfop& CachesCfop();
    QString CodigoPaisBrasil();
    bool DefinirCFOPPeloPerfil(TItem& Item, const TCdoperc& Operacao, const QString& EstadoFilialPedido,
                               const TEstados* EstadoDeEntrega);
    double SimularICMS(const QString& CodProd, const QString& UF, bool ComFCP, const QString& UFFCP,
                       double ValorLiquido, double ValorBruto, const QString& CodOper, const QString& CodSegmento);


    // ---- IPI: private state ------------------------------------------------------
    // The document's operation type and invoice parameters, which the goods
    // steps read: a run without them fails instead of reading nothing.
    const TCdoperc& OperacaoDoDocumento() const;
    const TParanf& ParanfDoDocumento() const;


    // ---- PIS and COFINS: private state -------------------------------------------
    // PIS and COFINS run the same rules over their own columns.
    struct TContribuicaoBens;
    void CarregarAliquotaCSTContribuicao(TItem& Item, const TContribuicaoBens& Regras);
    void CalcularContribuicao(TItem& Item, const TContribuicaoBens& Regras);


    // ---- services: private state -------------------------------------------------
    // What the service steps read once per calculation (whether NFS-e is in
    // use, the branch's city hall, the service-list and city IRRF rates);
    // made on first use.
    struct CacheServicos;
    std::shared_ptr<CacheServicos> cacheServicos_;
    CacheServicos& cacheServicos();
    bool utilizaNFSe();
    bool devolucaoTruncada();
    bool operacaoRetemServicos();
    bool arredondamentoABNT(const TItem& Item) const;
    double valorRetido(TItem& Item, double Aliquota, double Base);


    // ---- totals and burden: private state ----------------------------------------
    // Classification and burden rows of one calculation, keyed by what they
    // are read by.
    struct CachesTotais;
    std::shared_ptr<CachesTotais> cachesTotais_;  // made on first use
    const class TRegistroCargatrib* cargaTributaria(const QString& CodEmpresa, const QString& Tipo, int Codigo);
    bool arredondamentoABNT(const TVendaNF& Venda) const;


    // ---- caches of one calculation (imposto_bo.cpp, frame) ----------------------
    // Values that do not change during one CalcularImpostos are read once
    // per run; the frame clears them when a run starts.
    void LimparCachesDoCalculo();
    // The text of a parameter load that failed ("Ocorreu um erro ao carregar
    // os dados:..."); empty when every row loaded. A calculation retries the
    // load and fails with this text while it keeps failing.
    QString falhaParametros_;
    QString carregarParametros(const QString& CodEmpresa);
    void garantirParametros();
    void escolherPerfil(TItem& Item);
    std::unique_ptr<TPerfisImpostoDoCalculo> perfis_;
    // PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL of the logged branch, read once
    // per run (-1: not read yet).
    int priorizaPerfilSimples_ = -1;
    void LimparCachesRateio();
    void LimparCachesIcms();
    void LimparCachesSt();
    void LimparCachesDifal();
    void LimparCachesCfop();
    void LimparCachesIpi();
    void LimparCachesPisCofins();
    void LimparCachesServicos();
    void LimparCachesTotais();

};
