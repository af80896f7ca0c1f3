#pragma once

#include "core/interface/relatorios/lista_texto.h"
#include "registers/customers/consultas_contrato_abastecimento.h"
#include "registers/customers/grades_contrato_abastecimento.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class IVisaoAutAbast;
class TCustomConnection;

// The supply contract register "Contrato de Abastecimento" without its
// window: one contract per customer (CLIENTEAUT) with its vehicles, its
// promotional prices and the products it may buy. The one-letter modes by
// the user's level, the checks of the customer, the date, the payment term
// and the due day (each when its field is left with Enter, all at Ok), the
// save and the deletion (each in one transaction with the three lists and
// the integration row), browsing, the search grid, the listing and the
// keys. The form hands every handler over here.
class TContratoAbastecimento {
public:
    static constexpr const char* kTitulo = "Contrato de Abastecimento";

    static constexpr int kEnter = 13;
    static constexpr int kEsc = 27;
    static constexpr int kF2 = 113;

    TContratoAbastecimento(IVisaoAutAbast& Visao, TCustomConnection* Conexao);

    TGradesContratoAbastecimento& Grades() { return grades_; }
    TConsultasContratoAbastecimento& Consultas() { return consultas_; }

    // The mode: "" idle, "I", "A", "E", "C" or "P".
    QString Opcao;
    bool Navegando = false;
    int UltimaTecla = 0;
    // The customer of the last contract saved.
    QString UltimoCliente;

    // --- life of the window
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormKeyUp() { UltimaTecla = 0; }
    // A key seen by the window first: true when it was taken here (the
    // function keys, Esc).
    bool FormKeyDown(int Tecla);

    // --- states and control sets
    void HabilitaOpcao();
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposEnabled2();
    void PCamposNaoEnabled();
    void PCamposVisiveis(bool Sim = true);
    void PCamposLimpa();
    void PMostraDados();
    void Voltacons();

    // --- storage
    bool PGravaDados();
    void PExclui();

    // --- field checks (the Exit handlers run them after an Enter)
    bool CodClienteExit2();
    bool DtAutorizacaoExit2();
    bool CodPrazoExit2();
    bool DiaVencExit2();
    void CodClienteExit();
    void DtAutorizacaoExit();
    void CodPrazoExit();
    void DiaVencExit();
    // The payment kind chosen: its panel shown.
    void RgTipoPgtoClick();
    // A term chosen in the combo: its code copied into CodPrazo.
    void MostraPrazoClick();

    // --- buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtVoltarClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void BtSairClick();
    void BtIncClienteClick();
    void BtIncPrazoClick();
    void BtCliEmiteCFClick();
    // Enter or a double click on the search grid's row.
    void GridClienteAutSelecionar();

    // The listing of the contracts authorised in the period: a period
    // without contracts is warned and prints nothing.
    TListaTexto PImprime(const QDate& DataIni, const QDate& DataFim);

private:
    QString codigo() const;
    bool marcado(const QString& Controle) const;
    void avisoLimpa(const QString& Aviso);
    int tipoPagamento() const;
    QVariantHash colunasDoContrato() const;
    void gravar(const QString& CodCliente);
    void excluir(const QString& CodCliente);
    bool integracao();
    void contratoAtual(const QVariantHash& Linha);
    void habilitarCampos(bool Sim, bool ComCodigo);

    IVisaoAutAbast& visao_;
    TCustomConnection* conexao_;
    TConsultasContratoAbastecimento consultas_;
    TGradesContratoAbastecimento grades_;
    // The contracts the screen moves through, the one shown.
    QList<QVariantHash> contratos_;
    int atual_ = -1;
};
