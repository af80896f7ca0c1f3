#pragma once

#include "core/interface/cadastro_digitais.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

// Raised by an OnCaptura handler to stop the capture silently: the pending
// operation does not run and OnMensagem is not called.
struct ECapturaInterrompida {};

// A person who may be identified by fingerprint: a user (login name and the
// stored form of his password) or, in the customer screens, a customer (name
// and customer code), with his three templates.
class TUsuarioBiometrico {
public:
    TUsuarioBiometrico() = default;

    void DefineDigitais(const TDigitais& Valor) { Digitais = Valor; }

    QString Usuario;
    QString Senha;
    TDigitais Digitais;
};

// The candidates a screen hands to the reader for an identification, in the
// order they are tried. The list owns its items.
class TColecaoUsuarioBiometrico {
public:
    void Adiciona(std::unique_ptr<TUsuarioBiometrico> Item);
    int Count() const { return static_cast<int>(itens_.size()); }
    // Raises "List index out of bounds (n)" outside 0..Count()-1.
    TUsuarioBiometrico* Items(int Indice) const;

private:
    std::vector<std::unique_ptr<TUsuarioBiometrico>> itens_;
};

// The fingerprint reader of the program, as the screens see it. A screen asks
// for one operation with DefineOperacao and learns its outcome through
// OnMensagem (Situacao then says success or failure); the reader holds the
// three templates it captured, or the ones a screen gave it for a check. It
// knows nothing of where the templates are stored.
//
// Operations: 1 enrolment (three captures of one finger, each compared with
// the one before), 2 check (one capture against the templates held), 3
// reading (one capture kept as all three templates, to be identified).
//
// This base is the reader that is never there: every device operation
// answers its "nothing" value. Ativar, Desativar and Reativar wrap the device
// failures in the texts the screens show.
class TSenhaBiometrica {
public:
    static constexpr quint8 OperacaoNenhuma = 0;
    static constexpr quint8 OperacaoCadastro = 1;
    static constexpr quint8 OperacaoConferencia = 2;
    static constexpr quint8 OperacaoLeitura = 3;

    static constexpr quint8 SituacaoNenhuma = 0;
    static constexpr quint8 SituacaoSucesso = 1;
    static constexpr quint8 SituacaoFalha = 2;

    using TEventoMensagem = std::function<void(TSenhaBiometrica* Sender, const QString& Mensagem)>;
    using TEventoCaptura = std::function<void(TSenhaBiometrica* Sender)>;

    TSenhaBiometrica() = default;
    virtual ~TSenhaBiometrica() = default;
    TSenhaBiometrica(const TSenhaBiometrica&) = delete;
    TSenhaBiometrica& operator=(const TSenhaBiometrica&) = delete;

    virtual int IdDispositivo();
    virtual int NumeroDispositivo();
    virtual QString RetornaVersao();
    virtual bool Disponivel();
    virtual bool AtivaLeitor();
    virtual bool DesativaLeitor();
    virtual void DefineOperacao(quint8 Numero);
    // The first candidate one of whose templates matches the reader's, as a
    // copy the caller owns; nullptr when none.
    virtual std::unique_ptr<TUsuarioBiometrico> IdentificaUsuario(const TColecaoUsuarioBiometrico& Candidatos);
    virtual QString RetornaTemplate();

    bool Ativar();
    bool Desativar();
    bool Reativar();
    void LimpaOperacao() { Operacao = OperacaoNenhuma; }
    void LimpaDigitais() { Digitais = TDigitais{}; }
    void DefineDigitais(const TDigitais& Valor) { Digitais = Valor; }

    quint8 Operacao = OperacaoNenhuma;
    quint8 Situacao = SituacaoNenhuma;
    TDigitais Digitais;
    TEventoMensagem OnMensagem;
    TEventoCaptura OnCaptura;
};

// Whether any of the three templates is filled, and whether all are.
bool AlgumaDigital(const TDigitais& Digitais);
bool TodasDigitais(const TDigitais& Digitais);
