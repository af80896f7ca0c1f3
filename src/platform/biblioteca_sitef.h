#pragma once

#include <QString>

// The dedicated TEF client library, loaded at run time from the one file the
// installation names (CaminhoConfigurado), never from the current folder or
// the system's search path, with its six entry points resolved by name. A
// library that cannot be loaded, or that lacks one of the six, is refused as
// a whole: Carregar answers false, Erro is the message the driver shows and
// Motivo says which file or entry point failed. Texts cross the library in
// Windows-1252 (a character outside the set becomes '?'). Calls before a
// successful Carregar raise std::runtime_error. Main thread only.
class TBibliotecaSiTef {
public:
    // The size of the dialogue's buffer, its final null included.
    static constexpr int TamanhoBuffer = 20001;

    // What ContinuaFuncaoSiTefInterativo hands back besides its buffer.
    struct TPasso {
        int Comando = 0;
        int TipoCampo = 0;
        int TamMinimo = 0;
        int TamMaximo = 0;
    };

    TBibliotecaSiTef();
    ~TBibliotecaSiTef();
    TBibliotecaSiTef(const TBibliotecaSiTef&) = delete;
    TBibliotecaSiTef& operator=(const TBibliotecaSiTef&) = delete;

    // The library's file: key BIBLIOTECA of section TEF_DEDICADO of
    // MovantaTEF.Ini in the program folder (a relative path is taken from the
    // program folder); without it, CliSiTef32I.DLL in the program folder.
    static QString CaminhoConfigurado();

    // Loads the library at Caminho (an absolute path) and resolves the six
    // entry points; a library loaded before is let go first.
    bool Carregar(const QString& Caminho);
    bool Carregada() const { return biblioteca_ != nullptr; }
    void Descarregar();
    // After a failed Carregar: the message for the operator and the detail.
    const QString& Erro() const { return erro_; }
    const QString& Motivo() const { return motivo_; }

    int ConfiguraIntSiTefInterativoEx(const QString& IPSiTef, const QString& Loja, const QString& Terminal,
                                      int Reservado, const QString& ParametrosAdicionais);
    int IniciaFuncaoSiTefInterativo(int Funcao, const QString& Valor, const QString& Cupom, const QString& Data,
                                    const QString& Hora, const QString& Operador, const QString& Restricoes);
    // Buffer goes in (the operator's answer) and comes back with the
    // library's text.
    int ContinuaFuncaoSiTefInterativo(TPasso& Passo, QString& Buffer, int Continua);
    int FinalizaTransacaoSiTefInterativo(int Confirma, const QString& Cupom, const QString& Data,
                                         const QString& Hora);
    int EscreveMensagemPermanentePinPad(const QString& Mensagem);

private:
    using TConfiguraEx = int (*)(const char*, const char*, const char*, int, const char*);
    using TIniciaFuncao = int (*)(int, const char*, const char*, const char*, const char*, const char*, const char*);
    using TContinuaFuncao = int (*)(int*, int*, int*, int*, char*, int, int);
    using TFinalizaTransacao = int (*)(int, const char*, const char*, const char*);
    using TEscreveMensagem = int (*)(const char*);

    bool falha(const QString& Motivo);
    void exigeCarregada() const;

    void* biblioteca_ = nullptr;
    void* configura_ = nullptr;  // resolved, never called
    TConfiguraEx configuraEx_ = nullptr;
    TIniciaFuncao iniciaFuncao_ = nullptr;
    TContinuaFuncao continuaFuncao_ = nullptr;
    TFinalizaTransacao finalizaTransacao_ = nullptr;
    TEscreveMensagem escreveMensagem_ = nullptr;
    QString erro_;
    QString motivo_;
};
