/*
 * Carries one journal row as plain values between the callers and TMovlogDao. The setters neither
 * check nor shorten anything; the texts are cut by the DAO on insert.
 */
#pragma once

#include <QDateTime>
#include <QString>

// One row of the audit journal MOVLOG.
class TMovlog {
public:
    // The getters return references into this object, so a caller that needs a value after the
    // object is gone must copy it.
    const QString& GetNometab() const { return nometab_; }
    void SetNometab(const QString& Valor) { nometab_ = Valor; }
    const QString& GetChave() const { return chave_; }
    void SetChave(const QString& Valor) { chave_ = Valor; }
    const QString& GetAcao() const { return acao_; }
    void SetAcao(const QString& Valor) { acao_ = Valor; }
    const QString& GetUsuario() const { return usuario_; }
    void SetUsuario(const QString& Valor) { usuario_ = Valor; }
    const QDateTime& GetData() const { return data_; }
    void SetData(const QDateTime& Valor) { data_ = Valor; }
    const QString& GetHora() const { return hora_; }
    void SetHora(const QString& Valor) { hora_ = Valor; }
    const QString& GetSistema() const { return sistema_; }
    void SetSistema(const QString& Valor) { sistema_ = Valor; }
    const QString& GetObservacao() const { return observacao_; }
    void SetObservacao(const QString& Valor) { observacao_ = Valor; }

private:
    QString nometab_;
    QString chave_;
    QString acao_;
    QString usuario_;
    QDateTime data_;
    // Text kept beside data_; the insert takes 8 characters, enough for "23:59:59".
    QString hora_;
    QString sistema_;
    // The longest text, cut to 250 characters on insert.
    QString observacao_;
};
