#pragma once

#include "invoicing/dialogs/invoicedata/dados_transporte_bo.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
class TNumEdit;
class TSQLConnection;
class TTranspnf;

// "Dados para Transporte": the carrier, vehicle plate and state, RNTRC and
// volumes of an invoice, edited in a transport object the caller owns. OK
// writes the fields into it; cancelling leaves it untouched.
class TFDadosTransp : public QDialog {
    Q_OBJECT
public:
    TFDadosTransp(TSQLConnection* Conexao, bool EmitirNF, TTranspnf* Transporte, QWidget* Dono = nullptr);

    // The volume count worked out by the caller.
    double QtdVolumesCalculada = 0;

    QLineEdit* CodTranspt;
    QComboBox* MostraTransportadora;
    QLineEdit* UFTransp;
    QLineEdit* Placa;
    QLineEdit* UFVeiculo;
    QLineEdit* MERntRc;
    TNumEdit* QtdVolumes;
    QLineEdit* Especie;
    TNumEdit* PesoBruto;
    TNumEdit* PesoLiq;
    QLineEdit* MarcaVolume;
    QLineEdit* NumeracaoVolume;
    QLineEdit* NumeroLacre;
    QPushButton* btOk;
    QPushButton* btCanc;
    QPushButton* btnCalculaVolume;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    const TTransportadoraDados* transportadora(const QString& Codigo) const;
    void mudaTransportadora();
    void mudaPlaca();
    void saiPlaca(bool Enter);
    void atualizaRntrc();
    bool verificaTransportadora();
    bool verificaPlaca();
    bool verificaEstado();
    bool verificaRntrc();
    bool verificaPeso(TNumEdit* Campo);
    void confirma();
    QString rntrc() const;

    TDadosTransporteBO bo_;
    bool emitirNF_;
    TTranspnf* transporte_;
    QList<TTransportadoraDados> transportadoras_;
    QString ufDigitada_;
    bool enter_ = false;
    bool ficar_ = false;
};
