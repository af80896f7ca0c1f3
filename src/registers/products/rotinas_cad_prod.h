/*
 * Joins the interfaces through which the product register's topics call each other into one
 * object, so a topic depends only on its own list of requests and not on the topics that fulfil
 * them. A call enters through one of those interfaces, reaches TRotinasCadProd by virtual dispatch
 * and goes on to the engine kept in m_. Four bridge classes stand in between where two interfaces
 * use one name with different return types. The object also keeps some working data itself: sale
 * units, per-company ICMS rows, a pending cost and a markup record. Where several interfaces
 * declare the same signature, a single override serves them together, so changing its behaviour
 * affects each of those topics.
 */
#pragma once

#include "registers/products/complementos_cad_prod.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/controle_serie_lote_cad_prod.h"
#include "registers/products/dados_adic_ecom_cad_prod.h"
#include "registers/products/exclusao_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/habilitacao_cad_prod.h"
#include "registers/products/icms_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/rotinas_modos_cad_prod.h"
#include "registers/products/substituicao_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"

// A declaration is enough here because the header only names the type inside pointers and
// unique_ptr parameters. Code that creates, destroys or hands over such a list needs the full
// definition, since unique_ptr must be able to delete it.
class TColCSOSNPorProduto;
// The engine is only held by reference, so its full definition is not needed to include this
// header, only to call its members.
class TMotorCadProd;

// Two topics ask for a routine of the same name with another answer: the
// identification fields run the sale-unit check without its answer where
// the frame wants one, the record hands the grade codes where the save
// wants the grade rows.
// These bridges give each its own name in the engine's answer.
class TPonteIdentificacaoCadProd : public IRotinasIdentificacaoCadProd {
public:
    // C++ does not let one class override two base functions that differ only in return type, so
    // the void and the bool VerificaUnidades could not both be answered in TRotinasCadProd.
    // Marking this one final forces the answer into the renamed function below.
    void VerificaUnidades() final { VerificaUnidadesIdentificacao(); }
    virtual void VerificaUnidadesIdentificacao() = 0;
};

class TPonteRegistroCadProd : public IRotinasRegistroCadProd {
public:
    // The interface used for the call decides the answer: GradesProduto asked through the record's
    // interface ends in CodigosGradesProduto, and through the save's interface in GradesGravacao.
    // Asked directly on a TRotinasCadProd the name is ambiguous and does not compile, so callers
    // must hold one of the interfaces.
    QStringList GradesProduto() const final { return CodigosGradesProduto(); }
    virtual QStringList CodigosGradesProduto() const = 0;
};

class TPonteModosCadProd : public IRotinasModosCadProd {
public:
    // The result must be passed on, since callers of this interface act on it; the identification
    // bridge has nothing to return.
    bool VerificaUnidades() final { return VerificaUnidadesModos(); }
    virtual bool VerificaUnidadesModos() = 0;
};

class TPonteGravacaoCadProd : public IRotinasGravacaoCadProd {
public:
    // Returns the list by value, so the save works on its own list and its changes do not reach
    // the grades held by their owner.
    QList<TGradeGravacaoCadProd> GradesProduto() const final { return GradesGravacao(); }
    virtual QList<TGradeGravacaoCadProd> GradesGravacao() const = 0;
};

// The engine's answer to what each topic of the register asks of another:
// each routine handed to the topic that owns it (the engine's topics, read
// through the engine given at construction; none is called before the
// engine has created them all). The online store's routines do nothing and
// answer as a product without store data would, until the store's screens
// are part of the program.
class TRotinasCadProd : public TPonteModosCadProd,
                        public TPonteRegistroCadProd,
                        public TPonteIdentificacaoCadProd,
                        public IRotinasComplementosCadProd,
                        public IRotinasConfirmacaoCadProd,
                        public IRotinasControleSerieLoteCadProd,
                        public IRotinasGradesCadProd,
                        public TPonteGravacaoCadProd,
                        public IRotinasHabilitacaoCadProd,
                        public IRotinasIcmsCadProd,
                        public IRotinasLeiauteCadProd,
                        public IRotinasPrecosCadProd,
                        public IRotinasSubstituicaoCadProd,
                        public IRotinasUnidadesDerivadosCadProd,
                        public IRotinasVerificacaoCadProd,
                        public IRotinasFederaisCadProd,
                        public IRotinasPerfisImpostoCadProd,
                        public IRotinasExclusaoCadProd,
                        public IRotinasDadosAdicEcomCadProd {
public:
    // The engine is taken by reference and must outlive this object. Because topics may not all
    // exist yet when this runs, the constructor must not call into them.
    explicit TRotinasCadProd(TMotorCadProd& Motor);
    // Only declared here, so the unique_ptr members are destroyed in the source file, where the
    // types they own can be complete. Defaulting it in the header would ask for those definitions
    // wherever the header is included.
    ~TRotinasCadProd() override;

    // ---- shared by several topics
    void PCamposEnabled() override;
    // The override keyword only proves that at least one base has this signature. If one interface
    // changes its own version, that pure virtual is left unanswered and the class turns abstract,
    // so the mismatch shows up when the engine's object is built by the compiler.
    void PCamposNaoEnabled() override;
    void PHabilitaGradeServico() override;
    void PVisibilidadeLocalizacao() override;
    void PMostraDados() override;
    void PVisibilidadeAbasICMS() override;
    void PEnabledCamposPessoais() override;
    void PTestaPermissao() override;
    bool FUsaSTNaSaidaPorUF() override;
    bool CodProdBaixaExit2() override;
    bool FPossuiMovimentacao() override;
    bool FProdutoEmFichaTecnica() override;
    bool PossuiUnidadesVenda() override;
    bool FValidaFatorConversao() override;
    bool FValidaLocalizacao() override;
    bool FValidaFarmaciaPopular() override;
    bool FValidaProdutoBaixado(const QString& Controle) override;
    bool FValidaControles(const QString& Controle) override;
    bool PossuiPerfilVinculado() override;
    bool ModoMarkup() const override;
    // Constness is part of a signature, so an interface that asks with const and one that asks
    // without need separate overrides. Both must give the same answer, or topics would disagree on
    // whether the grades changed.
    bool GradeAlterada() const override;
    bool GradeAlterada() override;
    void PAbreDadosEcommerce(bool Confirmando) override;
    bool FValidaBaseICMS(const QString& Edit, bool ST) override;
    // This overload takes no field, while the one above checks the single field named by Edit,
    // with ST choosing the kind of base. A call that drops its arguments still compiles and runs a
    // different check.
    bool FValidaBaseICMS() override;
    void PAvisaDesativacaoEcommerce() override;
    QString ListaAberta() override;

    // ---- the frame, keys and search
    void PCamposVisiveis() override;
    void PCamposNaoVisiveis() override;
    void PLeiauteCriacao() override;
    void PLeiauteExibicaoInicio() override;
    void PLeiauteExibicaoFim() override;
    bool FMostraDadosECommerce() override;
    void PHabilitaCamposAnvisa() override;
    // The argument picks the deletion with or without showing the next product. PExclui() without
    // argument is a separate override for another interface, so the two need to stay consistent
    // when deletion changes.
    void PExclui(bool SemSeguimento) override;
    void BtOkClick() override;
    QString PrecosAAlterar() override;
    void PLimpaEstadoRegistro() override;
    void PRecarregaMarcas() override;
    void PFechaAplicacoes() override;
    void PFiltraSubGrupos() override;
    void PCarregaCoresComplementos() override;
    bool VerificaUnidadesModos() override;
    // Asks about the product given, where the overload without argument leaves the product to the
    // routine itself. Both overloads have to be declared in this class, because declaring one name
    // hides the other overloads inherited from the bases.
    bool FPossuiMovimentacao(const QString& CodProd) override;
    bool FProdutoEmFichaTecnica(const QString& CodProd) override;
    // Entries are equal only when unit and company both match: "CX" for company "1" and "CX" for
    // company "2" are two pending units, not a duplicate.
    QList<TUnidadePendenteCadProd> UnidadesPendentes() override;
    void PCarregaOutrasUnidades() override;
    void PReiniciaIndiceGrade() override;
    void PLimpaEdicaoGrade() override;
    void PLimpaConfirmacaoGrade() override;
    bool PossuiTipoGrade() override;
    void PLiberaGradeGravacao() override;
    bool CalculaPrecoMarkup() override;
    void PPreparaSTPorUF() override;
    void PDesabilitaSTPorUF() override;
    bool PossuiListaCsosn() override;
    // Takes ownership: the caller has to move its pointer in and must not use the list through it
    // afterwards. PossuiListaCsosn tells whether a list is present.
    void DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista) override;
    void PCarregaTributosCopia(const QString& CodProdCopiado) override;
    void PCopiaAtividadeServico() override;
    bool PossuiPerfilImposto() override;
    void PLimpaIcmsFilial() override;
    void PLiberaObjetosFechamento() override;

    // ---- the record
    void PHabilitaLocalEstoque() override;
    void PHabilitaAliquotaFCP() override;
    void PCursorEspera(bool Sim) override;
    void PLeIndicadorArredondamento() override;
    void PHabilitaBtDadosAdicEcommerce() override;
    void PCarregaAplicacoes() override;
    // Ownership of the units passes in with the call. Raw pointers obtained earlier from
    // UnidadesVenda should be fetched again, as the list they point to may have been replaced.
    void DefinirUnidadesVenda(std::unique_ptr<TColProdunid> Unidades) override;
    void DefinirMarkupAlterado(bool Sim) override;
    // Margins come before prices, and both are arrays of four doubles, so swapping them compiles
    // without a warning. Valid indexes run from 0 to 3 in each, and the same position must mean
    // the same price in both.
    void DefinirValoresMarkup(const QString& CodEmpresa, const std::array<double, 4>& Margens,
                              const std::array<double, 4>& Precos, double Custo) override;
    void DefinirMarkupsGrupo(const std::array<double, 4>& Markups) override;
    void PLimpaGradesProduto() override;
    // Adds one row per call, so loading a record means PLimpaGradesProduto first and then one call
    // for each grade. Without the clearing, rows of the product shown before would remain in the
    // list.
    void PAcrescentaGradeProduto(const grades::TProdgrade& Grade) override;
    QStringList CodigosGradesProduto() const override;
    void DefinirGradeAlterada() override;
    void DefinirGradeLida(int Grade) override;
    void PCarregaServicoAtividade(const QString& CodProd, bool Copiando) override;
    void cbxTipoRedBaseDifalChange() override;
    void PCarregaSTPorUF(const QString& CodProd) override;
    void PLimpaPerfisImposto() override;
    bool PMostraPerfisImposto(const TColPerfilimposto_itens& Itens) override;
    bool FTemPerfilImpostoNaTela() const override;
    void PLiberaCodigosBeneficio() override;
    void PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco) override;

    // ---- identification fields
    void DefinirCodigoPendente(const QString& Codigo) override;
    void ZerarTeclaPressionada() override;
    void MarcarRegistroCarregado() override;
    void CarregaSTPorUF() override;
    void PVerificaProdutoBaixarSped() override;
    void PExclui() override;
    void PVisibilidadeServico() override;
    void VerificaUnidadesIdentificacao() override;
    bool FEhKitCabecalho(const QString& Codigo) override;
    void DescartaUnidadesVenda() override;
    bool PerfisImpostoVazios() override;
    QString NivelAcesso() override;
    void FocarProximo() override;
    void AbrirLista(const QString& Controle) override;
    void AbrirCadastro(const QString& Nome) override;
    // An empty optional means that no group was obtained; test it before reading the code or
    // description.
    std::optional<TCodigoDescricaoCadProd> LocalizaGrupo() override;
    std::optional<TCodigoDescricaoCadProd> LocalizaFabricante() override;
    void MostrarFornecedoresProduto(bool SomenteLeitura) override;
    void MostrarJanela() override;
    bool ValidaFornecedorPrincipal() override;

    // ---- complements
    void PHabilitaCamposANP() override;
    QString FLimpaCaracteresDescricao(const QString& Texto) override;
    QString FTiraEspacosDuplos(const QString& Texto) override;
    bool FValidaRegistroANVISA() override;
    bool FValidaCodigoMAPA() override;
    bool FValidaCodigoEmbalagem() override;
    bool FValidaCatalogoDigital(bool Confirmando) override;
    QString MensagemAlteracaoAtivo(const QString& CodProd, bool Ativo) override;

    // ---- confirmation
    void PGravaLogPrecos() override;
    void PGravaLogAlteracaoPreco() override;
    void FGravaPrecosGrade(const QString& CodProd) override;
    void PGravaTributIcmsEmpresa(const QString& CodProd) override;
    void GravaGradesBaixar(const QString& CodProd) override;
    void PCopiaParaRemoto(const QString& CodProd) override;
    void PGravaEspelhoMercadoria(const QString& CodProd) override;
    void PExecutaOpcao() override;
    void PCancelaOperacao() override;
    void VoltaCons() override;
    void LimparGradesAlteradas() override;
    bool GradeRedefinida() const override;
    void AtualizaCustoLista(const QString& CodProd) override;
    void GravaServicoAtividade(const QString& CodProd) override;
    bool PGravaDadosAdicEcommerce(const QString& CodProd) override;
    bool FValidaCampos() override;
    void ConcluirConfirmacao() override;

    // ---- serial and lot
    bool FMovimentado() override;
    bool FEhKit(const QString& Codigo) override;
    bool TipoGradeMarcado(int Tipo) override;
    void DesmarcarTipoGrade(int Tipo) override;

    // ---- grades
    bool FTemProdGrade() override;
    void PLimpaGradesBaixar() override;
    // The lists are passed by non-const reference, so the dialog can change the caller's own copy.
    // The returned bool is the only sign of how it ended, so check it before using the lists.
    bool MostrarGradesProduto(TListasGradeCadProd& Listas, bool TipoAlterado) override;
    bool MostrarDefinicaoAutomatica(TListasGradeCadProd& Listas) override;

    // ---- save
    QString CodFornecedorPrincipal() const override;
    bool TemFotoNova() const override;
    void PGravaFoto(const QString& CodProd) override;
    void PGravaListaAplic(const QString& CodProd) override;
    QList<TGradeGravacaoCadProd> GradesGravacao() const override;
    bool GradeMultiplasUnidades() const override;
    TCustoPendenteCadProd CustoPendente() const override;
    // CustoPendente hands out a copy, so changing the date on that result has no effect here. This
    // setter is the way to record the date in the pending cost itself.
    void DefinirDataCustoPendente(const QDate& Data) override;
    bool MarkupAlterado() const override;
    std::array<double, 4> MarkupsGrupo() const override;
    // A raw pointer carries no ownership: the caller must not delete it, should allow for null and
    // should not keep it beyond the current operation.
    TPrecoCustoVendaCalculado* PrecoCustoVenda() override;
    TColProdunid* UnidadesVenda() override;
    void PGravaLogPrecosUnidade(const QString& CodProd, const QString& Unidade,
                                const std::array<double, 4>& Precos) override;
    void GravaSTPorUF(const QString& CodProd, bool Inclusao) override;
    void PGravaCSOSNProduto(const QString& CodProd) override;
    void PGravaCodigosBeneficio(const QString& CodProd) override;
    void FGravaPerfisImpostoProduto(const QString& CodProd) override;

    // ---- enabling
    bool FPermiteAlterarPreco(int Preco) override;
    QString FNivelAcesso() override;
    bool FTemGradeSelecionada() override;
    bool FPerfisImpostoAbertosSemLinha() override;
    void PAbreListaProdutoANP() override;
    void PAbreListaTipoServico(bool Abre) override;

    // ---- ICMS
    bool FValidaSTSaida(const QString& Cst, int Regime) override;
    void SubsTribClick() override;
    void PHabilitaPrecos() override;
    // Returns a reference to the owner's list, not a copy. Copy it before doing anything that may
    // refill the reasons while iterating.
    const QList<TMotivoDesoneracaoCadProd>& MotivosDesoneracao() const override;
    bool UsaMotivoDesoneracao() override;
    TColTributIcmsEmpresa* TributIcmsEmpresa() override;
    // Replaces the per-company ICMS rows and takes ownership of the new ones. Fetch the pointer
    // from TributIcmsEmpresa again after this call, since the previous list may no longer exist.
    void DefinirTributIcmsEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista) override;

    // ---- layout
    void HabilitaCamposMVA() override;
    void PAtivaPrecoPorMarkup() override;
    bool UtilizaECom() override;
    int FPadraoNFSe() override;
    void PCarregaMarcas() override;
    void PCarregaMateriaisEmbalagem() override;

    // ---- prices
    void PGuardaValoresMarkup(TValoresMarkup& Valores) override;
    bool FUnidadeNaoCadastrada(const QString& Unidade) override;
    // Valores carries data in both directions: the dialog starts from it and can write its results
    // back into it. The other arguments are read only.
    bool MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                              const QString& CodGrupo, const QString& CodProd) override;
    // Returns its result as a value, unlike MostrarCalculoMarkup, which writes into its argument.
    // An empty optional means there is no calculation to take over, so the caller's present
    // figures should stay.
    std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString& CodProd,
                                                                       const QString& Descricao) override;
    void MostrarCalculoCusto() override;
    // Another interface's spelling of a request like PCursorEspera. As the names differ, both can
    // be overridden directly and no bridge is needed.
    void CursorEspera(bool Sim) override;

    // ---- substitution
    void PPosicionaColunasST(bool ColunasMVA) override;
    bool FValidaMvaNaoContribuinte() override;
    bool FValidaPercDiferimento() override;
    bool ProdutoTemPerfilImposto(const QString& CodProd) override;
    bool PerfilComSTNoEstadoDaFilial() override;

    // ---- units and derived products
    int TipoGrade() override;
    QStringList GradesEscolhidas() override;
    bool PermiteGradeBaixar() override;
    // Gives access to the list itself, so additions and removals by the caller are seen by later
    // readers such as the save. The reference cannot signal absence, so a list must exist whenever
    // this is called.
    TColProdGrade& GradesBaixar() override;

    // ---- the confirmation's checks
    bool FCSTObrigatorioAliquota() override;
    bool FSemCSOSN0500() override;
    bool ListaPerfisAberta() override;
    int QuantidadePerfisVinculados() override;
    bool FCSTFinal103070(const QString& Cst) override;
    bool FValidaReducaoBaseST(int Linha) override;
    bool FValidaNatReceita() override;
    bool CodProdExit2() override;
    bool TipoProdExit2() override;
    bool ReferenciaExit2() override;
    bool RefFabricanteExit2() override;
    bool CodGrupoExit2() override;
    bool CodSubGrupoExit2() override;
    bool ValidaMarca() override;
    bool FValidaFamilia() override;
    bool DescricaoExit2() override;
    void PLimpaDescricao() override;
    bool UnidadeEntExit2() override;
    bool UnidadeSaidaExit2() override;
    bool CodClasFisExit2() override;
    bool CTExit2() override;
    bool CT1Exit2() override;
    bool CT2Exit2() override;
    bool Mensagem00Exit2() override;
    bool Mensagem01Exit2() override;
    bool Mensagem02Exit2() override;
    bool Mensagem03Exit2() override;
    bool MensagemDiversosExit2() override;
    bool MensagemDiversos2Exit2() override;
    void MostraOutrasTributacoes() override;
    bool FBuscaCEST(const QString& Codigo) override;
    bool FSemSTPorCSTCSOSN() override;
    QString FDescricaoEnquadramentoIPI(const QString& Codigo) override;
    bool FUtilizaNFSe() override;
    bool PossuiAtividadeNFSe() override;
    bool FValidaTipoServico() override;
    bool MultDivideExit2() override;
    bool FatorConvBaixaExit2() override;
    bool MultDivBaixaExit2() override;
    bool FUsaEstoqueLocal() override;
    bool CodLocalExit2() override;
    bool FValidaProdutoBaixarUnidades() override;
    bool FValidaGradesBaixar() override;
    bool ControleSerieExit2() override;
    bool ControleLoteExit2() override;
    bool FValidaGenero() override;
    bool FValidaCSOSN() override;
    bool FProdutoSemSTSaida() override;
    bool CstPisCofinsExit2() override;
    bool FValidaParesPisCofins() override;
    bool CodFabricExit2() override;
    bool ValidaFornecedor() override;
    bool SegmSubTribExit2() override;
    bool SegmentoIcmDiversoExit2() override;
    bool SegmentoIcmLucroExit2() override;
    void PZeraICMSCSTIsento() override;
    bool FValidaDadosECommerce() override;
    bool PerguntaInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) override;

    // ---- federal data
    bool FValidaEnquadramentoIPI() override;
    bool FValidaCodigoEX() override;
    bool FValidaCEST() override;
    bool FValidaCFOPDentroUF() override;
    bool FValidaCFOPForaUF() override;
    bool FValidaCFPS() override;
    bool FValidaCodigoTributacao() override;
    // The result has three cases: an empty optional is no answer, an optional holding a null
    // pointer is an answer without a list, and otherwise the caller owns a new list. Testing the
    // optional alone does not prove that there is a list. Lista is const, so changes come back
    // only through the result.
    std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(const TColCSOSNPorProduto* Lista,
                                                                               const QString& CodProd,
                                                                               bool Editavel) override;
    int IdNatReceita() override;
    void DefinirIdNatReceita(int Id) override;
    // The optional separates finding nothing from a found record, which the plain int of
    // IdNatReceita cannot do by its type.
    std::optional<TNatReceita> PesquisarNatReceita() override;
    QString ExibirTributacaoServico() override;
    void MostrarAtividadeServico(const QString& Opcao, const QString& CodProd, const QString& TipoProd,
                                 const QString& Descricao) override;
    // Edits the caller's list in place and returns nothing, in contrast to MostrarCSOSNPorProduto,
    // which leaves its input untouched.
    void MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista, const QString& Opcao) override;

    // ---- tax profiles
    void PVisibilidadeAbasICMS(bool Manter) override;
    bool FCarregaPerfisImposto() override;
    std::optional<std::pair<int, QString>> PesquisarPerfilImposto() override;
    void MostrarPerfilImposto(int Id) override;
    void PCarregaNaturezaReceita() override;
    // Test has_value and not the number: an optional holding 0 counts as a choice and is true in a
    // condition, while an empty one is false.
    std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa& Produtos) override;

    // ---- deletion and the online store's additional data
    void PCamposLimpa() override;
    void BtCancelarClick() override;
    void PExcluiAtividadesServico() override;
    // The const twin of the TipoGrade asked for by the units topic. The two overrides must return
    // the same kind, since the constness of the caller's object decides which one runs.
    int TipoGrade() const override;
    QByteArray Foto() const override;

private:
    // Not owned, and as a reference it can't be pointed at another engine later. Const methods can
    // still call non-const members through it, so const on a routine here does not by itself prove
    // that the engine stays unchanged.
    TMotorCadProd& m_;
    // Sole owner of these units, which makes the whole object non-copyable. A unique_ptr starts
    // out null, so check it before reading through it.
    std::unique_ptr<TColProdunid> unidadesLidas_;
    // Owned here so that the ICMS rows last between calls from different topics; callers only
    // borrow them by raw pointer.
    std::unique_ptr<TColTributIcmsEmpresa> icmsEmpresa_;
    // Kept between calls because the cost and its date are set at different moments from the save
    // that reads them.
    TCustoPendenteCadProd custoPendente_;
    // The markup record the display last read, for the markup dialog.
    TValoresMarkup markup_;
};
