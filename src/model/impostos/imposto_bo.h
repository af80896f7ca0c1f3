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
    bool EhOperacaoRetornoCFOP(const TCdoperc* Cdoperc);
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
    bool ValidaPerfilImpostoItens(TPedidoc& Pedidoc, TVendaNF& VendaNF);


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
    std::unique_ptr<TPerfilimposto> PerfilImposto;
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


    // ---- ICMS: private state -----------------------------------------------------


    // ---- ST: private state -------------------------------------------------------


    // ---- DIFAL and FCP: private state --------------------------------------------


    // ---- CFOP and CSOSN: private state -------------------------------------------


    // ---- IPI: private state ------------------------------------------------------


    // ---- PIS and COFINS: private state -------------------------------------------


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


    // ---- caches of one calculation (imposto_bo_caches.cpp, frame) ---------------
    // Values that do not change during one CalcularImpostos are read once
    // per run; the frame clears them when a run starts.
    void LimparCachesDoCalculo();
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
