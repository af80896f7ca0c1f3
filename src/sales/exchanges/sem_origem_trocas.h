#pragma once

#include <QString>
#include <memory>

class IPrecoBO;
class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TProduto;
class TTroca_cab;

// The tab "Se&m Documento de Origem": one item exchanged without an origin document, and the alteration of such a line.
class TSemOrigemTrocas {
public:
    explicit TSemOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TSemOrigemTrocas();

    // --- called by the other topics
    // The current exchange line (one without origin) put on the tab for
    // alteration.
    void PAlteraItemSemOrigem();
    // Forgets the product held by the tab.
    void DescartarProduto();

    // --- the tab's events
    void SemDoctoOrigemEnter();
    void vProdutoSemOrigedCodProdExit();
    void cmbGradeClick();
    void cmbGradeExit();
    void cmbUnidadeClick();
    void cmbUnidadeExit();
    // Quantity or price changed: the total follows.
    void edtQtdeSemOrigChange();
    void edtQtdeSemOrigExit();
    void edtCodMotivoChange();
    void edtCodMotivoExit();
    void cmbMotivosClick();
    void cmbMotivosExit();
    void edtJustificativaSemOrigChange();
    void btnSelecionarItemClick();
    void btnLimparSemOrigClick();
    // The tab shown changed to Aba (after the change); false when the
    // clerk keeps the item under alteration (the tab without origin is
    // shown again).
    bool tbsDocumentosChange(const QString& Aba);

    // The tab cleared: caption back to "&Selecionar item", grid enabled
    // and editable, the product forgotten, every field emptied, the focus
    // on the product code.
    void PLimpaSemOrigem();
    // The code keeps only digits (and the keypad decimal key, as typed).
    static QString FiltraCodigoMotivo(const QString& Texto);
    // The justification's counter for the memo's text.
    static QString ContadorJustificativa(const QString& Texto);
    // The justification's characters not counting line breaks.
    static int TamanhoJustificativa(const QString& Texto);
    // The product held (nullptr when none).
    const TProduto* Produto() const { return produto_.get(); }

private:
    void PAjustaDecimaisSemOrigem();
    void PCarregaProdutoSemOrigem(const QString& Codigo, const QString& Digitado, bool Alteracao);
    void PCarregaUnidades(const QString& Digitado);
    void PCarregaGrades();
    bool FGradePorCodigoBarras(const QString& Digitado);
    bool FValidaProdutoSemOrigem(const QString& Codigo);
    bool FValidaQuantidadeSemOrigem();
    bool FValidaCreditoSemOrigem();
    bool FLiberaAlteracaoCredito(QString& Usuario);
    bool FValidaMotivo();
    void PVerificaItemSemOrigemIncluido();
    void PIncluiItemSemOrigem();
    bool FPrecoPromocionalVigente() const;

    // The row without origin of the grid with that product, grade and unit:
    // its index, -1 when none.
    int linhaIgual(const QString& CodProd, const QString& CodGrade, const QString& Unidade);
    QString codigoProduto() const;
    QString gradeEscolhida() const;
    QString codigoGradeEscolhida() const;
    double numero(const QString& Controle) const;
    void definirNumero(const QString& Controle, double Valor, int Casas);
    void definirPreco(double Preco);
    int casasValor() const;
    int casasQuant() const;
    IPrecoBO& precos();
    bool emAlteracao() const;

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
    std::unique_ptr<TProduto> produto_;
    std::unique_ptr<IPrecoBO> precos_;
    // The user who released a credit different from the price.
    QString usuarioLibCredito_;
    // The user who released a promotional price for the row being written.
    QString usuarioLibPromo_;
};
