#pragma once

#include "core/screens/frm_basico.h"

#include <functional>

class QLineEdit;
class QPushButton;
class TCoresPedidos;
class TSQLConnection;

// "Configuração da Cor dos Pedidos": the two colours with which the
// customers' order history tells billed orders from orders not yet billed,
// kept in PARACAD (COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO) in the colour
// notation of corVcl. Both show in "clWindowText" unless both are stored.
// "Gravar" stores both and closes; "Limpar" stores the default in both at
// once and stays; "Sair" and Esc close without saving. Tab, Enter and Up
// all move to the next control. The dialog frees itself when closed.
class TFConfigCorPedidos : public TFrmBasico {
    Q_OBJECT
public:
    // Conexao: the main window's connection (CnMovanta), not owned.
    explicit TFConfigCorPedidos(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFConfigCorPedidos() override;

    // Reads the stored colours into the swatches (also on show).
    void FormShow();
    void BtGravarClick();
    void BtLimparClick();
    // The colour dialog for one swatch: its choice paints the swatch,
    // cancelling it paints "clBtnFace".
    void EscolherCor(QLineEdit* Amostra);

    // A swatch's colour value.
    static quint32 Cor(const QLineEdit* Amostra);

    bool TeclaAcima(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void pintar(QLineEdit* Amostra, quint32 Cor);
    bool gravar(const std::function<void(TCoresPedidos&)>& Escrita);

    TSQLConnection* conexao_;
    QLineEdit* edtCorFaturado;
    QLineEdit* edtCorNaoFaturado;
    QPushButton* btCorFaturado;
    QPushButton* btCorNaoFaturado;
    QPushButton* btGravar;
    QPushButton* btLimpar;
    QPushButton* btSair;
};
