#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct TContextoCadProd;
class TColCSOSNPorProduto;
class TColCodigobeneficio;
class TPerfisImpostoCadProd;
class TProduto;
struct TNatReceita;
class TValidaPisCofins;

// What the federal data of the product register ask of the other topics
// and of the window: the confirmation's code checks that run when their
// field is left with Enter, the CSOSN dialog and the cursor.
class IRotinasFederaisCadProd {
public:
    virtual ~IRotinasFederaisCadProd() = default;

    // The confirmation's checks of the framing code, the EX TIPI code, the
    // CEST, the default CFOPs, the service type, the CFPS and the service
    // taxation code.
    virtual bool FValidaEnquadramentoIPI() = 0;
    virtual bool FValidaCodigoEX() = 0;
    virtual bool FValidaCEST() = 0;
    virtual bool FValidaCFOPDentroUF() = 0;
    virtual bool FValidaCFOPForaUF() = 0;
    virtual bool FValidaTipoServico() = 0;
    virtual bool FValidaCFPS() = 0;
    virtual bool FValidaCodigoTributacao() = 0;
    // "CSOSN por Produto" (TFrmCSOSNPorProduto) modally on the list and the
    // code, editable or read-only: the edited list on OK, nothing when
    // cancelled.
    virtual std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(
        const TColCSOSNPorProduto* Lista, const QString& CodProd, bool Editavel) = 0;
    virtual void PCursorEspera(bool Sim) = 0;

    // The identification fields' description check.
    virtual bool DescricaoExit2() = 0;
    // The record topic's id of the chosen revenue nature (0 none).
    virtual int IdNatReceita() = 0;
    virtual void DefinirIdNatReceita(int Id) = 0;
    // "Pesquisa de Natureza da Receita " (TFPesqNatReceita) modally: the
    // nature chosen, nothing when none.
    virtual std::optional<TNatReceita> PesquisarNatReceita() = 0;
    // "Tributação do Serviço" (TFrmTributServico) modally: the code
    // chosen, empty when none.
    virtual QString ExibirTributacaoServico() = 0;
    // The NFS-e activity dialog (TFServicoAtividade) with the mode letter,
    // the product's code, kind and description; modal when a code or a
    // description is given.
    virtual void MostrarAtividadeServico(const QString& Opcao, const QString& CodProd, const QString& TipoProd,
                                         const QString& Descricao) = 0;
    // "Cadastro de Código de Benefício" (TfrmCodigoBeneficio) on the
    // product, the form's benefit-code list, the mode letter and the form's
    // name.
    virtual void MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio& Lista,
                                         const QString& Opcao) = 0;
    // The lookup whose list is open (empty when none), and dropping a
    // lookup's list.
    virtual QString ListaAberta() = 0;
    virtual void AbrirLista(const QString& Controle) = 0;
};

// The federal and classification data of the product (page "Dados
// Principais" of the tax tab): classification and NCM, genre code, the
// PIS/COFINS pairs of exit and entry with their ST switches, IPI, CEST,
// the CSOSN list and its checks, the relevant scale. The CSOSN list of the
// product being edited lives here. No check writes the product's code: a
// code still to be drawn is only looked at.
class TFederaisCadProd {
public:
    TFederaisCadProd(TContextoCadProd& Contexto, TPerfisImpostoCadProd& Perfis, IRotinasFederaisCadProd& Rotinas);
    ~TFederaisCadProd();
    TFederaisCadProd(const TFederaisCadProd&) = delete;
    TFederaisCadProd& operator=(const TFederaisCadProd&) = delete;

    // --- classification and genre ---------------------------------------
    // Pads, looks up and checks the classification and its NCM; may fill
    // the IPI rate of an own-production or imported product.
    bool CodClasFisExit2();
    // The classification changed (typed or chosen in its lookup).
    void CodClasFisChange();
    void MostraClassificClick();
    // The genre code from the classification shown.
    void PAtualizaGenero();
    void CodGeneroItemExit();
    bool FValidaGenero();

    // --- PIS/COFINS -----------------------------------------------------
    // The exit CST of one edit ("CstPis" or "CstCofins"), when it is
    // enabled; the confirmation checks both edits.
    bool CstPisCofinsExit2(const QString& Controle);
    bool CstPisCofinsExit2();
    // The entry CST of "CstPisEnt" or "CstCofinsEnt".
    bool CstPisCofinsEntExit2(const QString& Controle);
    // Leaving a rate with Enter: the pair checked with its rate; the entry
    // COFINS rate left with Enter or Tab moves on to the ICMS guideline
    // value.
    void AliquotaExit(const QString& Controle);
    // The confirmation: the exit pairs, then the entry pairs, with their
    // rates.
    bool FValidaParesPisCofins();
    // The ST switch of one pair, by its box's state.
    void PAjustaPisSt(bool Marcado);
    void PAjustaCofinsSt(bool Marcado);
    void PAjustaPisStEnt(bool Marcado);
    void PAjustaCofinsStEnt(bool Marcado);

    // --- IPI, CEST ------------------------------------------------------
    void AliqIPIChange();
    void ValorIPIChange();
    void CodEnquadChange();
    void CodCESTChange();
    // The Enter exits of the fields whose checks belong to the
    // confirmation.
    bool CodEnquadExit();
    bool EdtCodigoEXExit();
    bool CodCESTExit();
    bool CFOPDentroUFExit();

    // --- CSOSN ----------------------------------------------------------
    bool FSemSTPorCSTCSOSN();
    bool FValidaCSOSN();
    bool FCSOSNObrigatorio();
    QString PLeRegimeNFe();
    QString PLeRegimeNFCe();
    bool FSemCSOSN0500();
    bool FSemCSOSN0500Perfil();
    // The "CSOSN" button.
    void BtnCSOSNClick();
    // The product's CSOSN list on the form (nullptr when none).
    const TColCSOSNPorProduto* ListaCSOSN() const { return csosn_.get(); }
    void DefinirListaCSOSN(std::unique_ptr<TColCSOSNPorProduto> Lista);
    bool PossuiListaCsosn() const { return csosn_ != nullptr; }
    // Forgets the list (the form's clearing).
    void PLimpaCSOSN();
    // The save: the list's rows take the code and replace the product's
    // CSOSN_PROD rows; the form then holds no list. Nothing without a list.
    void PGravaCSOSNProduto(const QString& CodProd);
    // A product copied: its CSOSN rows and its benefit codes for the logged
    // branch's state become the lists of the product being included (the
    // save gives them the new code). A copied product without CSOSN rows
    // leaves the list the inclusion began with.
    void PCarregaTributosCopia(const QString& CodProdCopiado);

    // --- keys typed (Qt::Key) ------------------------------------------------
    // Digits and Backspace only: the genre code, the EX TIPI code, the CEST
    // and the profile code.
    static bool TeclaDigito(int Tecla);
    // The entry CSTs: any other key becomes Enter.
    static int CstEntradaTecla(int Tecla);
    // The revenue nature code: digits, or any key right after Backspace,
    // Enter or the numeric pad's decimal key went down.
    bool CodNatAceitaTecla(int Tecla) const;

    // --- relevant scale ---------------------------------------------------
    bool FValidaEscalaRelevante();

    // --- revenue nature -----------------------------------------------------
    void CodNatChange();
    // A nature chosen in cmbNatReceita (its key, the nature's id).
    void cmbNatReceitaClick();
    // On leaving CodNat with Enter (and OK not focused): a blank code opens
    // the search, another code must be a revenue nature.
    bool FValidaNatReceita();
    void PPesquisaNatReceita();

    // --- NBS, service codes, service type, default CFOPs ---------------------
    // A code chosen in one NBS lookup sets the other; Delete empties both.
    void MostraNBSClick(const QString& Controle);
    void MostraNBSExcluir();
    // The description lookup's hint: the description of the NBS chosen,
    // empty without one.
    void PAtualizaDicaNBS();
    bool EdtCFPSExit();
    void BtTributacaoClick();
    bool EdtTributacaoExit();
    // Opens (true) or closes (false) the service-type list of
    // MostraTipoSevico, read from the service-type classifications.
    void PAbreListaTipoServico(bool Abre);
    // A non-blank service type, while its field is enabled, must be one of
    // that list.
    bool FValidaTipoServico();
    void CodTipoServicoChange();
    bool CodTipoServicoExit();
    // A service type chosen in its lookup (or left with Enter).
    void MostraTipoSevicoClick();
    // While the lookup's list is open, Up and Down copy its key into the
    // code (Tecla a Qt::Key).
    void MostraTipoSevicoKeyDown(int Tecla);
    // Entered after Enter with an empty code: its list drops.
    void MostraTipoSevicoEnter();
    void BtAtividadeNFSeClick();
    // Leaving CFOPForaUF: UltimaTecla is the last key pressed (Qt::Key).
    bool CFOPForaUFExit(int UltimaTecla);

    // --- benefit codes ----------------------------------------------------------
    // The benefit-code dialog on the product the form holds; without one
    // (no code outside inclusion), "Não foi possível carregar os dados do
    // produto para acessar a rotina de Cadastro de Código de Benefício.".
    void BtnCadCodBeneficioClick();
    // The form's benefit-code list (nullptr until first used).
    TColCodigobeneficio* CodigosBeneficio() const { return beneficios_.get(); }
    void PLimpaCodigosBeneficio();
    // The save: the list's rows take the code and are written; a failure
    // raises "Falha ao gravar o cadastro de código de benefício. Motivo: \r"
    // and the reason, the prefix once. Nothing without rows.
    void PGravaCodigosBeneficio(const QString& CodProd);

private:
    QString texto(const QString& Controle) const;
    double numero(const QString& Controle) const;
    void numeroEm(const QString& Controle, double Valor, int Casas);
    bool okFocado() const;
    std::unique_ptr<TProduto> produtoParaBeneficio() const;
    void mostrarPrincipais();
    bool considerarCsosnPerfil() const;
    bool filialSimples() const;
    QString proximoCodigoNumerado() const;
    bool validaPar(const QString& Cst, const QString& Aliquota, bool Entrada, bool ComAliquota);
    void ajustaSt(const QString& Cst, const QString& Aliquota, bool Marcado);

    TContextoCadProd& ctx_;
    TPerfisImpostoCadProd& perfis_;
    IRotinasFederaisCadProd& rotinas_;
    std::unique_ptr<TColCSOSNPorProduto> csosn_;
    std::unique_ptr<TValidaPisCofins> validador_;
    std::unique_ptr<TColCodigobeneficio> beneficios_;
    // The codes of the service-type list, in the order of its items.
    QStringList chavesTipoServico_;
    bool listaTipoServicoAberta_ = false;
};
