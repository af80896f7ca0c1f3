#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One record of the fiscal-device DAV log: a DAV header (D2, ECF_REGISTROD2),
// one DAV item (D3, ECF_REGISTROD3) or one change of an item (D4,
// ECF_REGISTROD4). The columns of the three are one set of fields; each
// kind writes the ones its table has. The one date serves DATADAV of D2,
// DT_INCLUSAO of D3 and DT_ALTERACAO of D4, written as its day.
//
// The setters put each value in the form the records are kept in: texts
// trimmed; NUMDAV as 13 digits and the COO numbers as 9, with leading zeros
// (empty stays empty); a product code as 6 digits unless it begins with
// "S" or "P" (service and generic codes, kept trimmed). A number column
// given a text that is no number raises EConvertError. VERSION has no
// setter: it stays the zero date-time.
class TGravaLog {
    Q_GADGET
    Q_PROPERTY(int ID READ GetID WRITE SetID)
    Q_PROPERTY(QString CODEMPRESA READ GetCODEMPRESA WRITE SetCODEMPRESA)
    Q_PROPERTY(QString NUMDAV READ GetNUMDAV WRITE SetNUMDAV)
    Q_PROPERTY(QString CNPJEMITENTE READ GetCNPJEMITENTE WRITE SetCNPJEMITENTE)
    Q_PROPERTY(QString NROFABRICACAOECF READ GetNROFABRICACAOECF WRITE SetNROFABRICACAOECF)
    Q_PROPERTY(QString MFADICIONAL READ GetMFADICIONAL WRITE SetMFADICIONAL)
    Q_PROPERTY(QString TIPOECF READ GetTIPOECF WRITE SetTIPOECF)
    Q_PROPERTY(QString MARCAECF READ GetMARCAECF WRITE SetMARCAECF)
    Q_PROPERTY(QString MODELOECF READ GetMODELOECF WRITE SetMODELOECF)
    Q_PROPERTY(QString COOIMPRESSAO READ GetCOOIMPRESSAO WRITE SetCOOIMPRESSAO)
    Q_PROPERTY(QDateTime DATADAV READ GetDATADAV WRITE SetDATADAV)
    MOVANTA_FATOS(DATADAV, "dia")
    Q_PROPERTY(QString TITULODAV READ GetTITULODAV WRITE SetTITULODAV)
    Q_PROPERTY(double VALORDAV READ GetVALORDAV WRITE SetVALORDAV)
    Q_PROPERTY(QString COOECFFISCAL READ GetCOOECFFISCAL WRITE SetCOOECFFISCAL)
    Q_PROPERTY(int SEQUENCIALECFFISCAL READ GetSEQUENCIALECFFISCAL WRITE SetSEQUENCIALECFFISCAL)
    Q_PROPERTY(QString NOMECLIENTE READ GetNOMECLIENTE WRITE SetNOMECLIENTE)
    Q_PROPERTY(QString CNPJCLIENTE READ GetCNPJCLIENTE WRITE SetCNPJCLIENTE)
    Q_PROPERTY(QDateTime VERSION READ GetVERSION)
    MOVANTA_FATOS(VERSION, "zero=data")
    Q_PROPERTY(int NUMITEM READ GetNUMITEM WRITE SetNUMITEM)
    Q_PROPERTY(QDateTime DT_INCLUSAO READ GetDT_INCLUSAO WRITE SetDT_INCLUSAO)
    MOVANTA_FATOS(DT_INCLUSAO, "dia")
    Q_PROPERTY(QDateTime DT_ALTERACAO READ GetDT_ALTERACAO WRITE SetDT_ALTERACAO)
    MOVANTA_FATOS(DT_ALTERACAO, "dia")
    Q_PROPERTY(QString HORA_ALTERACAO READ GetHORA_ALTERACAO WRITE SetHORA_ALTERACAO)
    Q_PROPERTY(QString CODPROD READ GetCODPROD WRITE SetCODPROD)
    Q_PROPERTY(QString DESCRICAO READ GetDESCRICAO WRITE SetDESCRICAO)
    Q_PROPERTY(double QUANTIDADE READ GetQUANTIDADE WRITE SetQUANTIDADE)
    Q_PROPERTY(QString UNIDADE READ GetUNIDADE WRITE SetUNIDADE)
    Q_PROPERTY(double VLRUNIT READ GetVLRUNIT WRITE SetVLRUNIT)
    Q_PROPERTY(double VLRDESC READ GetVLRDESC WRITE SetVLRDESC)
    Q_PROPERTY(double VLRACRESC READ GetVLRACRESC WRITE SetVLRACRESC)
    Q_PROPERTY(double TOTALLIQUIDO READ GetTOTALLIQUIDO WRITE SetTOTALLIQUIDO)
    Q_PROPERTY(QString SITTRIBUT READ GetSITTRIBUT WRITE SetSITTRIBUT)
    Q_PROPERTY(double ALIQUOTA READ GetALIQUOTA WRITE SetALIQUOTA)
    Q_PROPERTY(QString CANCELADO READ GetCANCELADO WRITE SetCANCELADO)
    Q_PROPERTY(int CASASDECIMAISQTDE READ GetCASASDECIMAISQTDE WRITE SetCASASDECIMAISQTDE)
    Q_PROPERTY(int CASASDECIMAISVALOR READ GetCASASDECIMAISVALOR WRITE SetCASASDECIMAISVALOR)
    Q_PROPERTY(QString TIPOALTERACAO READ GetTIPOALTERACAO WRITE SetTIPOALTERACAO)
    Q_PROPERTY(QString REFERENCIA READ GetREFERENCIA WRITE SetREFERENCIA)

public:
    // The identity ECF_REGISTROD4's trigger gives a D4 record once it is
    // inserted; 0 before.
    int GetID() const { return id_; }
    void SetID(int Valor) { id_ = Valor; }

    const QString& GetCODEMPRESA() const { return codempresa_; }
    void SetCODEMPRESA(const QString& Valor) { codempresa_ = Valor.trimmed(); }
    const QString& GetNUMDAV() const { return numdav_; }
    void SetNUMDAV(const QString& Valor) { numdav_ = NumeroDAV(Valor); }
    const QString& GetCNPJEMITENTE() const { return cnpjemitente_; }
    void SetCNPJEMITENTE(const QString& Valor) { cnpjemitente_ = Valor.trimmed(); }
    const QString& GetNROFABRICACAOECF() const { return nrofabricacaoecf_; }
    void SetNROFABRICACAOECF(const QString& Valor) { nrofabricacaoecf_ = Valor.trimmed(); }
    const QString& GetMFADICIONAL() const { return mfadicional_; }
    void SetMFADICIONAL(const QString& Valor) { mfadicional_ = Valor.trimmed(); }
    const QString& GetTIPOECF() const { return tipoecf_; }
    void SetTIPOECF(const QString& Valor) { tipoecf_ = Valor.trimmed(); }
    const QString& GetMARCAECF() const { return marcaecf_; }
    void SetMARCAECF(const QString& Valor) { marcaecf_ = Valor.trimmed(); }
    const QString& GetMODELOECF() const { return modeloecf_; }
    void SetMODELOECF(const QString& Valor) { modeloecf_ = Valor.trimmed(); }
    const QString& GetCOOIMPRESSAO() const { return cooimpressao_; }
    void SetCOOIMPRESSAO(const QString& Valor) { cooimpressao_ = numeroCOO(Valor); }
    const QString& GetTITULODAV() const { return titulodav_; }
    void SetTITULODAV(const QString& Valor) { titulodav_ = Valor.trimmed(); }
    double GetVALORDAV() const { return valordav_; }
    void SetVALORDAV(double Valor) { valordav_ = Valor; }
    const QString& GetCOOECFFISCAL() const { return cooecffiscal_; }
    void SetCOOECFFISCAL(const QString& Valor) { cooecffiscal_ = numeroCOO(Valor); }
    int GetSEQUENCIALECFFISCAL() const { return sequencialecffiscal_; }
    void SetSEQUENCIALECFFISCAL(int Valor) { sequencialecffiscal_ = Valor; }
    const QString& GetNOMECLIENTE() const { return nomecliente_; }
    void SetNOMECLIENTE(const QString& Valor) { nomecliente_ = Valor.trimmed(); }
    const QString& GetCNPJCLIENTE() const { return cnpjcliente_; }
    void SetCNPJCLIENTE(const QString& Valor) { cnpjcliente_ = Valor.trimmed(); }
    const QDateTime& GetVERSION() const { return version_; }

    // The one date of the three kinds.
    const QDateTime& GetDATADAV() const { return data_; }
    void SetDATADAV(const QDateTime& Valor) { data_ = Valor; }
    const QDateTime& GetDT_INCLUSAO() const { return data_; }
    void SetDT_INCLUSAO(const QDateTime& Valor) { data_ = Valor; }
    const QDateTime& GetDT_ALTERACAO() const { return data_; }
    void SetDT_ALTERACAO(const QDateTime& Valor) { data_ = Valor; }

    int GetNUMITEM() const { return numitem_; }
    void SetNUMITEM(int Valor) { numitem_ = Valor; }
    const QString& GetHORA_ALTERACAO() const { return horaAlteracao_; }
    void SetHORA_ALTERACAO(const QString& Valor) { horaAlteracao_ = Valor.trimmed(); }
    const QString& GetCODPROD() const { return codprod_; }
    void SetCODPROD(const QString& Valor);
    const QString& GetDESCRICAO() const { return descricao_; }
    void SetDESCRICAO(const QString& Valor) { descricao_ = Valor.trimmed(); }
    double GetQUANTIDADE() const { return quantidade_; }
    void SetQUANTIDADE(double Valor) { quantidade_ = Valor; }
    const QString& GetUNIDADE() const { return unidade_; }
    void SetUNIDADE(const QString& Valor) { unidade_ = Valor.trimmed(); }
    double GetVLRUNIT() const { return vlrunit_; }
    void SetVLRUNIT(double Valor) { vlrunit_ = Valor; }
    double GetVLRDESC() const { return vlrdesc_; }
    void SetVLRDESC(double Valor) { vlrdesc_ = Valor; }
    double GetVLRACRESC() const { return vlracresc_; }
    void SetVLRACRESC(double Valor) { vlracresc_ = Valor; }
    double GetTOTALLIQUIDO() const { return totalliquido_; }
    void SetTOTALLIQUIDO(double Valor) { totalliquido_ = Valor; }
    const QString& GetSITTRIBUT() const { return sittribut_; }
    void SetSITTRIBUT(const QString& Valor) { sittribut_ = Valor.trimmed(); }
    double GetALIQUOTA() const { return aliquota_; }
    void SetALIQUOTA(double Valor) { aliquota_ = Valor; }
    const QString& GetCANCELADO() const { return cancelado_; }
    void SetCANCELADO(const QString& Valor) { cancelado_ = Valor.trimmed(); }
    int GetCASASDECIMAISQTDE() const { return casasdecimaisqtde_; }
    void SetCASASDECIMAISQTDE(int Valor) { casasdecimaisqtde_ = Valor; }
    int GetCASASDECIMAISVALOR() const { return casasdecimaisvalor_; }
    void SetCASASDECIMAISVALOR(int Valor) { casasdecimaisvalor_ = Valor; }
    const QString& GetTIPOALTERACAO() const { return tipoalteracao_; }
    void SetTIPOALTERACAO(const QString& Valor) { tipoalteracao_ = Valor.trimmed(); }
    // Kept as given, not trimmed.
    const QString& GetREFERENCIA() const { return referencia_; }
    void SetREFERENCIA(const QString& Valor) { referencia_ = Valor; }

    // A DAV number as NUMDAV keeps it: empty stays empty, anything else is
    // read as a 64-bit integer and written with 13 digits.
    static QString NumeroDAV(const QString& Valor);

private:
    static QString numeroCOO(const QString& Valor);

    int id_ = 0;
    QString codempresa_;
    QString numdav_;
    QString cnpjemitente_;
    QString nrofabricacaoecf_;
    QString mfadicional_;
    QString tipoecf_;
    QString marcaecf_;
    QString modeloecf_;
    QString cooimpressao_;
    QString titulodav_;
    double valordav_ = 0;
    QString cooecffiscal_;
    int sequencialecffiscal_ = 0;
    QString nomecliente_;
    QString cnpjcliente_;
    QDateTime version_;
    QDateTime data_;
    int numitem_ = 0;
    QString horaAlteracao_;
    QString codprod_;
    QString descricao_;
    double quantidade_ = 0;
    QString unidade_;
    double vlrunit_ = 0;
    double vlrdesc_ = 0;
    double vlracresc_ = 0;
    double totalliquido_ = 0;
    QString sittribut_;
    double aliquota_ = 0;
    QString cancelado_;
    int casasdecimaisqtde_ = 0;
    int casasdecimaisvalor_ = 0;
    QString tipoalteracao_;
    QString referencia_;
};
