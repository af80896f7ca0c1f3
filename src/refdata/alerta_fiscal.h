/*
 * Holds the fiscal alert's data in memory: a branch's configuration, the users to alert and the
 * log of months dealt with. The classes only store values: the setters check nothing, and no
 * database access happens here. A user points to its configuration by number, through
 * IdConfiguraAlertaFiscal, and the log repeats the branch code instead. TColUsuarioalertafiscal is
 * the one class that owns other objects.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

// A branch's fiscal alert configuration (one CONFIGURAALERTAFISCAL row).
class TConfiguraalertafiscal {
public:
    // 0 until set, like the other numbers of these classes.
    int GetId() const { return id_; }
    void SetId(int Valor) { id_ = Valor; }
    // The text getters return a reference to the field: it shows later changes by the setter and
    // must not outlive the object.
    const QString& GetCodempresa() const { return codempresa_; }
    void SetCodempresa(const QString& Valor) { codempresa_ = Valor; }
    // Kept as a plain int, so any value is stored as given and not reduced to 0 or 1.
    int GetAtivo() const { return ativo_; }
    void SetAtivo(int Valor) { ativo_ = Valor; }
    int GetAlertaSintegra() const { return alertaSintegra_; }
    void SetAlertaSintegra(int Valor) { alertaSintegra_ = Valor; }
    int GetDiaInicioAlerta() const { return diaInicioAlerta_; }
    // No range check: 31 is kept even for a month that lacks that day.
    void SetDiaInicioAlerta(int Valor) { diaInicioAlerta_ = Valor; }
    // First month of the alert, "mm/yyyy".
    const QString& GetMesAnoInicioAlerta() const { return mesAnoInicioAlerta_; }
    // Stored as text and not parsed. Compared as text such values do not follow the calendar:
    // "12/2025" sorts after "01/2026".
    void SetMesAnoInicioAlerta(const QString& Valor) { mesAnoInicioAlerta_ = Valor; }
    int GetOpcaoEnvio() const { return opcaoEnvio_; }
    void SetOpcaoEnvio(int Valor) { opcaoEnvio_ = Valor; }
    const QString& GetNomeRemetente() const { return nomeRemetente_; }
    void SetNomeRemetente(const QString& Valor) { nomeRemetente_ = Valor; }
    const QString& GetEmailOrigem() const { return emailOrigem_; }
    void SetEmailOrigem(const QString& Valor) { emailOrigem_ = Valor; }
    const QString& GetServidorSMTP() const { return servidorSMTP_; }
    void SetServidorSMTP(const QString& Valor) { servidorSMTP_ = Valor; }
    int GetAutenticado() const { return autenticado_; }
    void SetAutenticado(int Valor) { autenticado_ = Valor; }
    const QString& GetUsuarioEmail() const { return usuarioEmail_; }
    void SetUsuarioEmail(const QString& Valor) { usuarioEmail_ = Valor; }
    // Passed through as the e-mail settings dialog stores it.
    const QString& GetSenhaEmail() const { return senhaEmail_; }
    void SetSenhaEmail(const QString& Valor) { senhaEmail_ = Valor; }
    int GetCriptografiaSSL() const { return criptografiaSSL_; }
    void SetCriptografiaSSL(int Valor) { criptografiaSSL_ = Valor; }

private:
    int id_ = 0;
    QString codempresa_;
    int ativo_ = 0;
    int alertaSintegra_ = 0;
    int diaInicioAlerta_ = 0;
    QString mesAnoInicioAlerta_;
    int opcaoEnvio_ = 0;
    QString nomeRemetente_;
    QString emailOrigem_;
    QString servidorSMTP_;
    int autenticado_ = 0;
    QString usuarioEmail_;
    QString senhaEmail_;
    int criptografiaSSL_ = 0;
};

// A user to alert (one USUARIOALERTAFISCAL row).
class TUsuarioalertafiscal {
public:
    int GetId() const { return id_; }
    void SetId(int Valor) { id_ = Valor; }
    int GetIdConfiguraAlertaFiscal() const { return idConfiguraAlertaFiscal_; }
    // Nothing here keeps this in step with the configuration; if that gets a new Id, its users
    // must be given it too.
    void SetIdConfiguraAlertaFiscal(int Valor) { idConfiguraAlertaFiscal_ = Valor; }
    const QString& GetUsuario() const { return usuario_; }
    void SetUsuario(const QString& Valor) { usuario_ = Valor; }

private:
    int id_ = 0;
    int idConfiguraAlertaFiscal_ = 0;
    QString usuario_;
};

// The users of a configuration; the list owns them.
class TColUsuarioalertafiscal {
public:
    // An index past the end throws std::out_of_range, and so does -1, which the cast turns into a
    // huge value. The pointer still belongs to the list and must not be deleted; it stays valid
    // when more users are added, since only the unique_ptrs move.
    TUsuarioalertafiscal* GetItem(int Indice) const { return itens_.at(static_cast<size_t>(Indice)).get(); }
    // Takes ownership of the user. A null pointer is stored and counted as well, and GetItem then
    // returns null.
    void Adiciona(std::unique_ptr<TUsuarioalertafiscal> Item) { itens_.push_back(std::move(Item)); }
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    // The unique_ptrs make the list movable but not copyable.
    std::vector<std::unique_ptr<TUsuarioalertafiscal>> itens_;
};

// A month already dealt with for a branch (one LOGALERTAFISCAL row).
class TLogalertafiscal {
public:
    int GetId() const { return id_; }
    void SetId(int Valor) { id_ = Valor; }
    const QString& GetCodempresa() const { return codempresa_; }
    void SetCodempresa(const QString& Valor) { codempresa_ = Valor; }
    const QString& GetMesAno() const { return mesAno_; }
    void SetMesAno(const QString& Valor) { mesAno_ = Valor; }
    const QString& GetUsuario() const { return usuario_; }
    void SetUsuario(const QString& Valor) { usuario_ = Valor; }
    // A null QDateTime until set, so isValid() tells whether a moment was recorded.
    const QDateTime& GetDataHora() const { return dataHora_; }
    void SetDataHora(const QDateTime& Valor) { dataHora_ = Valor; }
    int GetEnviouEmail() const { return enviouEmail_; }
    void SetEnviouEmail(int Valor) { enviouEmail_ = Valor; }
    int GetAlertaSintegra() const { return alertaSintegra_; }
    void SetAlertaSintegra(int Valor) { alertaSintegra_ = Valor; }

private:
    int id_ = 0;
    QString codempresa_;
    QString mesAno_;
    QString usuario_;
    QDateTime dataHora_;
    int enviouEmail_ = 0;
    int alertaSintegra_ = 0;
};
