/*
 * Holds the values of a cancellation event as plain fields, with setters that store what they are
 * given without checking it. Two values are derived on reading: the sequence, which falls back to
 * "0", and the Id, which is rebuilt on each call from the current key and sequence. Set both
 * before reading the Id.
 */
#pragma once

#include <QDateTime>
#include <QString>

// The data of one NF-e cancellation event (type 110111), carried from the
// billing cancellation to the generator of the event's XML.
class TRegistroCancelFatur {
public:
    QString GetCodEmpresa() const { return codEmpresa_; }
    void SetCodEmpresa(const QString& Valor) { codEmpresa_ = Valor; }
    QString GetNumNF() const { return numNF_; }
    void SetNumNF(const QString& Valor) { numNF_ = Valor; }
    QString GetSerie() const { return serie_; }
    void SetSerie(const QString& Valor) { serie_ = Valor; }
    QString GetChaveAcesso() const { return chaveAcesso_; }
    void SetChaveAcesso(const QString& Valor) { chaveAcesso_ = Valor; }
    QDateTime GetDataHoraEvento() const { return dataHoraEvento_; }
    void SetDataHoraEvento(const QDateTime& Valor) { dataHoraEvento_ = Valor; }
    QString GetJustificativa() const { return justificativa_; }
    void SetJustificativa(const QString& Valor) { justificativa_ = Valor; }
    // "0" while no sequence is set.
    QString GetnSeqEvento() const;
    // Stored as given, even when blank; the fallback is applied by the getter.
    void SetnSeqEvento(const QString& Valor) { nSeqEvento_ = Valor; }
    QString GetnProt() const { return nProt_; }
    void SetnProt(const QString& Valor) { nProt_ = Valor; }
    QString GetArqCancAssinada() const { return arqCancAssinada_; }
    void SetArqCancAssinada(const QString& Valor) { arqCancAssinada_ = Valor; }
    QString GetArqRetCancela() const { return arqRetCancela_; }
    void SetArqRetCancela(const QString& Valor) { arqRetCancela_ = Valor; }
    QString GetcOrgao() const { return cOrgao_; }
    void SetcOrgao(const QString& Valor) { cOrgao_ = Valor; }

    // "ID110111" + the access key + the sequence as two digits.
    QString GetId() const;
    // Fixed and without a setter, as the class serves this one event type; GetId takes its type
    // from here.
    QString GettpEvento() const { return QStringLiteral("110111"); }

private:
    QString codEmpresa_;
    QString numNF_;
    QString serie_;
    // Goes into the Id unchanged, so an empty key gives an Id without it.
    QString chaveAcesso_;
    // Invalid until set, as a default QDateTime is.
    QDateTime dataHoraEvento_;
    QString justificativa_;
    QString nSeqEvento_;
    QString nProt_;
    QString arqCancAssinada_;
    QString arqRetCancela_;
    QString cOrgao_;
};
