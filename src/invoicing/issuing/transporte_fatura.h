#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class TMotorFatura;

// The carrier, the vehicle and the volumes of the invoice (the
// "Transportadora" tab): the look-ups of a plate's state, of a vehicle's
// RNTRC and of a carrier's state, the field handlers, the check before
// billing and the copy of the tab into the document's transport record.
// Exit handlers take whether the field was left with Enter.
class TTransporteFatura {
public:
    explicit TTransporteFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- Look-ups ---------------------------------------------------------
    // The state of the city of the registered vehicle; empty when none.
    void FEstadoVeiculo(const QString& Placa, QString& Estado);
    // The vehicle's RNTRC when it holds more than separators; else empty.
    void FRntrcVeiculo(const QString& Placa, QString& Rntc);
    void FEstadoTransportadora(const QString& CodTranspt, QString& Estado);
    // The typed characters of a masked edit, without the mask's literals.
    void FTextoSemMascara(const QString& Controle, QString& Texto);

    // --- Carrier ------------------------------------------------------------
    void CodTransptChange();
    void CodTransptExit(bool Enter);
    bool FValidaTransportadora();
    void MostraTransportadoraExit();
    void DsTranspDataChange();
    // The carriers by name, as the look-up list shows them (codes and names).
    QStringList CodigosTransportadoras();
    QStringList NomesTransportadoras();

    // --- Vehicle ------------------------------------------------------------
    void PlacaChange();
    void PAtualizaRntrc();
    void PlacaExit(bool Enter);
    bool FPlacaValida();
    void UFVeiculoExit(bool Enter);
    bool FValidaEstadoVeiculo();

    // --- Volumes --------------------------------------------------------------
    // Whether the key reaches the edit: digits, Backspace and Enter.
    bool QtdVolumesKeyPress(QChar Tecla);
    void btnCalculaVolumeClick();
    // The freight-type edit takes "1", "2", Backspace and Enter.
    bool TipoFreteAutonomoKeyPress(QChar Tecla);

    // --- Check and copy -------------------------------------------------------
    bool FValidaDadosTransporte();
    // Raises "Erro ao atualizar os dados de transporte: " + line break +
    // the cause.
    void PAtualizaDadosTransporte();
    // The invoice's TRANSPNF row (FNumeroNota, SerieAtual) replaced by the tab.
    void PGravaTranspNF(const QString& NumNF);

private:
    struct TTransportadora {
        QString Codigo, Nome, TransporteProprio, InscEst;
    };
    QList<TTransportadora> transportadoras();
    // The carrier of CodTranspt in the list; null when none.
    const TTransportadora* localiza(const QString& Codigo);
    QString semAcentos(const QString& Controle) const;

    TMotorFatura& m_;
    QList<TTransportadora> transportadoras_;
    bool carregadas_ = false;
};
