#pragma once

#include "registers/customers/topicos_ficha_cadastral.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class IVisaoFichaCadastral;
class TCustomConnection;
struct TEstadoFichaCadastral;

// The registration sheet's field checks and its keyboard behaviour. OK runs
// the sixteen checks in a fixed order; a checked field left with Enter runs
// its own. A check answers true (go on) or false (it has shown its message,
// brought its page forward and focused the field). Some refusals only warn
// unless a parameter makes them block; a blocking refusal stops only while
// OK is running (Gravando), otherwise the check answers true after its
// message. Nothing is written here.
class TChecagensFichaCadastral : public IChecagensFichaCadastral {
public:
    TChecagensFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                             TCustomConnection* Conexao, IArmazenamentoFichaCadastral& Armazenamento);

    // PARACAD.BloqCgcInvCli, PARAFAT.BloqueiaCpfCgc, PARACAD.MascaraTelefone
    // and CodClienteEmp into the state (when the screen is created).
    static void CarregarParametros(TEstadoFichaCadastral& Estado);

    bool FValidaDados() override;
    bool CGCCPFCLIExit2() override;
    bool DataAdmissaoExit2() override;
    void CampoEntrado(const QString& Controle) override;
    void CampoSaido(const QString& Controle) override;
    bool TeclaJanela(int Tecla, bool Shift) override;
    bool CaractereDigitado(const QString& Controle, const QString& Texto) override;

    bool NomeCliExit2();
    // The length of the typed number tells a CPF ("F", 11) from a CNPJ ("J",
    // 14); any other length is refused.
    bool PMascaraCpf(const QString& Numero, QString& TipoPessoa);
    bool Dt_NascimentoExit2();
    bool DtExpDocCliExit2();
    bool DataNascimentoConExit2();
    bool DtExpRgConExit2();
    bool DataNascDevExit2();
    bool DtExpDocDevExit2();
    bool MesResCliExit2();
    bool TempoContaCliExit2();
    bool TempoContaDevExit2();
    // A month and year box (mm/yyyy) left holding mmyyyy; false, with the box
    // emptied and focused on its page, for a bad text or a month above 12.
    bool FDataMesAno(int Pagina, int PaginaInterna, const QString& Controle);
    bool CNPJEMPExit2();
    bool CPFCONExit2();
    bool CNPJEMPCONExit2();
    bool CPFDEVExit2();
    bool UFResCliExit2();
    bool UFEMPExit2();
    bool UFRESDEVExit2();

    // A stored date as the eight digits of a date box (ddmmyyyy); empty for
    // no date.
    static QString FretornaData(const QVariant& Data);
    // Whether that key (Qt::Key) is held now.
    bool FTeclaPressionada(int Tecla) const;

    // The cities last read into a city list (CODCIDADERESCLI, CODCIDADEEMP,
    // CODCIDADEDEV), in the list's order: code and name.
    QList<QPair<QString, QString>> Cidades(const QString& Lista) const { return cidades_.value(Lista); }

private:
    struct TDocumento;
    struct TMesAno;
    bool emEdicao() const;
    bool falha(const QString& Controle, int Pagina, int Interna, bool Esvaziar);
    bool bloqueia(bool Bloqueio, const QString& Controle, int Pagina, int Interna);
    bool validaData(const QString& Controle, int Pagina, int Interna);
    bool validaMesAno(const TMesAno& M);
    bool validaDocumento(const TDocumento& D);
    bool validaEstado(const QString& Controle, const QString& Cidade, const QString& Vazio, bool AbrirSempre,
                      bool PodeAbrir);
    void reabreCidades(const QString& Lista, const QString& Estado);
    bool letraDigitada(const QString& Caixa, const QString& Lista, const QString& Texto);
    void letraSaida(const QString& Caixa, const QString& Lista, const QString& Proximo);
    bool proximoPasso(const QString& Controle);
    bool grupoDeOpcoes(const QString& Controle);

    IVisaoFichaCadastral& visao_;
    TEstadoFichaCadastral& estado_;
    TCustomConnection* conexao_;
    IArmazenamentoFichaCadastral& armazenamento_;
    QHash<QString, QList<QPair<QString, QString>>> cidades_;
};
