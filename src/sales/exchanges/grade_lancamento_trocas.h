#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The exchange grid, the customer who receives the credit, the exchange number's keys and the delivery button.
class TGradeLancamentoTrocas {
public:
    explicit TGradeLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TGradeLancamentoTrocas();

    // --- called by the other topics
    // A stored exchange in the header and the grid.
    void PMostraTroca(const TTroca_cab& Troca);

    // --- the form's events
    // The document list follows the current line (a cell clicked, Up or
    // Down released, another column entered).
    void grdItensTrocaCellClick();
    void grdItensTrocaKeyUp(int Tecla);
    void grdItensTrocaColEnter();
    void popTrocasPopup();
    // The Delete key in the grid; true when the key was used up.
    bool grdItensTrocaKeyDown(int Tecla, bool Ctrl);
    void grdItensTrocaDblClick();
    // The grid sorted by the field of the column clicked.
    void grdItensTrocaTitleClick(const QString& Campo);
    void excluirUmClick();
    void excluirTodosClick();
    void vClienteCreditoedCodClienteChange();
    // Leaving the credit customer's code: with Enter, the customer checked;
    // false when it was refused.
    bool vClienteCreditoedCodClienteExit();
    // Leaving the exchange number with Enter: the exchange loaded; false
    // when it was not.
    bool edtIdTrocaExit();
    void btnEntregaClick();
    // Only the justification column (the eleventh) takes typing.
    static bool ColunaEditavel(const QString& Campo);

private:
    // Whether the grid holds lines, is enabled and takes edits (include or
    // alteration).
    bool gradeEditavel() const;
    // The document list on the document of the current line; false when it
    // is closed or does not hold it.
    bool PosicionaDocumento();
    // The quantity of the current line back to its origin item, and the
    // line's serials and lots removed.
    void PDevolveSaldoItem();
    void excluirLinhaAtual();
    void excluirComplementos(int IdComp);

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
