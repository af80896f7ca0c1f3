#pragma once

#include <QString>
#include <memory>

class TCdoperc;
class TCliente;
class TMotorDigEmNf;
class TProduto;

// The per-item tax rules of the entry form's item panel and the fields that
// guard them, by topic:
//   tributos_item_ipi.cpp       IPI rate, value and CST, the PIS/COFINS and
//                               IPI field groups, untaxed IPI CST, benefit
//                               code, foreign clients, ICMS regions;
//   tributos_item_st.cpp        ICMS ST and FCP ST fields, relieved ICMS and
//                               the ST DIFAL option;
//   tributos_item_servicos.cpp  ISS rate, NFS-e activity, CFPS and CNAE, the
//                               place where a service is rendered;
//   tributos_item_dados.cpp     additional quantity, tax partner, vehicle
//                               data and delivery place, FCI code and the
//                               customer's purchase order.
// The panel is read and written through the engine's view by control name;
// numbers travel as their Brazilian texts. A refusal is a warning with the
// field at fault focused and the answer false. Nothing here writes but the
// vehicle rows of an item, inside the caller's transaction.
class TTributosItemDigEmNf {
public:
    explicit TTributosItemDigEmNf(TMotorDigEmNf& Motor);
    ~TTributosItemDigEmNf();

    // --- IPI -----------------------------------------------------------------

    // Value from the rate when the rate was typed last; refuses rates below 0
    // or (outside purchase returns) above 100.
    void PCalculaValorIPI();
    // Rate from the value when the value was typed last, then the value's
    // limits.
    void PCalculaAliquotaIPI(double Valor);
    // Both brought up to date after a change of product, quantity, price or
    // discount; a product with a fixed IPI per unit leads with the value.
    void PAtualizaIPIItem();
    // A fractional rate the DANFE would print without decimals is refused.
    bool VerificaDecimalIPI();
    bool FValidaCstIpiItem();
    bool FValidaEnquadramentoIPI();
    // The item's IPI CST is in the CST register (padded to two digits).
    bool FValidaCSTIPI();
    // 0 to 3: the first ICMS region whose list holds the state (Estado1, or
    // Estado2 when Estado1 is empty); -1 none; 0 without regions.
    int FAchaRegiaoIcms(const QString& Estado1, const QString& Estado2);
    void AliqIpiExit();
    void ValorIPIExit();
    // Typing in one of the two fields makes it the leading one.
    void AliqIpiKeyPress();
    void ValorIPIKeyPress();
    static bool edtCstIpiKeyPress(int Tecla);
    void edtCstIpiChange();
    void edtCstIpiExit();
    void btnInfoCstIpiClick();

    // --- PIS/COFINS and IPI field groups ---------------------------------------

    void sbInformacaoPisCofinsClick();
    void CSTPisExit();
    void AliqPisExit();
    void CSTCofinsExit();
    void AliqCofinsExit();
    void PisCofinsEnter();
    // Whether a key reaches a field: numeric edits take digits, "," and "."
    // as well; every field takes Backspace.
    static bool DigitarApenasNumeros(int Tecla, bool CampoNumerico);
    void PHabilitaPisCofins(bool Habilitar);
    // The four PIS/COFINS fields take part in tabbing only while the clerk is
    // in one of them.
    void PTabStopPisCofins(bool Valor);
    bool TabStopPisCofins() const { return tabStopPisCofins_; }
    void PHabilitaCamposIPI(const QString& CodProd);
    void PZeraImpostosItem(bool Zerar);

    // --- untaxed IPI CST, benefit code, foreign client ----------------------

    bool FValidaCSTIPISemTributacao(const QString& CST);
    bool FExigeCodigoBeneficio(const QString& CST, const QString& CodProd);
    bool FValidaCodigoBeneficio();
    bool FValidaClienteExterior();
    static bool edtPercMVAKeyPress(QChar Tecla) { return Tecla != QLatin1Char('-'); }

    // --- ICMS ST and FCP ST -------------------------------------------------------

    bool FValidaValorIcmsST();
    bool FValidaBaseST();
    bool FValidaAliquotaST();
    bool FValidaBaseValorST();
    bool FValidaConsistenciaST();
    bool FValidaRegiaoST(const QString& CodProd);
    bool FValidaCsosnST(const QString& CodProd);
    void VlrIcmsSTExit();
    void BaseSTExit();
    void AliqIcmsSTExit();
    void edtFCPSTExit();

    // --- relieved ICMS and ST DIFAL --------------------------------------------

    void PHabilitaIcmsDesonerado(bool Habilita);
    void PVerificaIcmsDesonerado();
    void CTChange();
    void chkIcmsDesoneradoClick();
    int FInformaMotivoDesoneracao();
    bool FValidaMotivoDesoneracao();
    // The relief motives a CST accepts (by its last two digits).
    static bool MotivoAceitoPeloCST(const QString& CST, int Motivo);
    void PHabilitaIcmsStDifal(bool Habilita);
    static void btnInfoIcmsStDifalClick();

    // --- services (NFS-e) --------------------------------------------------------

    bool FValidaAtividadeNFSe();
    bool FValidaAliquotaISS();
    bool FParanfsePrefeituraZero();
    bool FPermiteAlterarISS();
    bool FIntegraG2KA();
    bool FExigeCFPS();
    void PHabilitaCFPS();
    bool FValidaCFPS();
    bool FProdutoBaseISSQN(const QString& CodProd);
    bool FValidaCNAE();
    void AliqISSExit();
    void edtCFPSExit();
    void edtCodCNAEExit();
    // Only digits, Backspace, Enter and Esc reach the CNAE field.
    static bool edtCodCNAEKeyPress(int Tecla);
    // The CNAE lookup: every registered code with its description.
    void PAbreListaCNAE();
    // The lookup follows the typed code, padded to 7 digits.
    void edtCodCNAEChange();
    // The code chosen in the lookup goes into the field; true when the
    // focus is to move on (the list was not left with Esc or Enter).
    bool MostraCNAEClick();
    // Entered with Enter or Down and no code: true (the list drops down).
    bool MostraCNAEEnter();
    void MostraCNAEExit();

    // --- place of service ----------------------------------------------------------

    bool FEmiteNFSe();
    void PHabilitaTributacaoNFSe(bool Habilita);
    void PPreparaMunicipioNFSe();
    void PMostraMunicipioNFSe();
    void PMostraCidadeUF();
    void btnMunicipioClick();
    void cbxForaMunicipioClick();
    void chkTodosServMesmoMunicClick();
    void PHabilitaServPrestadoItem(bool Habilita);
    void PMarcaForaMunicItem();
    void PMostraMunicipioItem();
    void chkForaMunicItemClick();
    void btnMunicipioItemClick();
    bool FValidaMunicipioItem();
    bool FConfirmaMunicipioServico(bool Importacao);

    // --- additional quantity and tax partner ----------------------------------------

    bool FValidaQuantidadeAdicional();
    // The same for the product given (the item save reads it once).
    bool FValidaQuantidadeAdicional(const TProduto* Produto);
    void edtQtdAdicExit();
    void PConsultaParceiroTributario();

    // --- vehicles and delivery place ---------------------------------------------

    bool FProdutoEmiteNFVeiculo(const QString& CodGrupo);
    void PHabilitaDadosVeiculo(bool Habilita);
    void btnDadosVeiculoClick();
    void PInformaDadosVeiculo(const QString& CodProd, const QString& Descricao);
    bool FGravaDadosVeiculo(int IdItem, const QString& CodPedido, const QString& CodProd, const QString& CodGrade,
                            const QString& Modo);
    bool FExcluiDadosVeiculo(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FVeiculoVendaDireta();
    void btnLocalEntregaClick();

    // --- FCI code ---------------------------------------------------------------------

    void BtFCIClick();
    void BtOkFCIClick();
    void BtSairFCIClick();
    void EdtCodFCIExit();
    // The text of the empty FCI field, with its literals.
    static QString FCIVazio();

    // --- the customer's purchase order ------------------------------------------------

    bool FUsaPedidoCompra();
    void PMostraPedidoCompra();
    bool CodPedidoCompraExit2();
    bool LinhaPedidoCompraExit2();
    void EdPedidoCompraExit();
    void EdLinhaPedidoCompraExit();
    static bool EdPedidoCompraKeyPress(QChar Tecla);
    static bool EdLinhaPedidoCompraKeyPress(QChar Tecla);

    // Of AliqIpi and ValorIPI, the value was typed last
    bool ValorIPIDigitadoPorUltimo() const { return valorIPIDigitadoPorUltimo_; }
    void DefinirValorIPIDigitadoPorUltimo(bool Valor) { valorIPIDigitadoPorUltimo_ = Valor; }

private:
    QString texto(const QString& Controle) const;
    double numero(const QString& Controle) const;
    void definir(const QString& Controle, const QString& Valor);
    void definir(const QString& Controle, double Valor);
    // Warning, the field cleared when asked, the focus moved; false.
    bool recusa(const QString& Mensagem, const QString& Foco, bool Limpar = false);

    const TCdoperc* operacao();
    const TCliente* cliente();
    // The customer and the product of the panel; null when none is
    // entered.
    const TProduto* produto();
    // The value U added to the unit price of an import's IPI base.
    double valorImportacaoUnitario();
    bool descontoAbateIpi();
    void limparIpi(const QString& Foco);
    // The product's output ST flags, read on the form's connection.
    struct TSTSaida {
        QString r[5];
    };
    TSTSaida stSaida(const QString& CodProd);
    void fecharFCI();

    TMotorDigEmNf& m_;
    bool valorIPIDigitadoPorUltimo_ = false;
    bool tabStopPisCofins_ = false;
    std::unique_ptr<TCliente> cliente_;
    std::unique_ptr<TProduto> produto_;
    std::unique_ptr<TCdoperc> operacao_;
};
