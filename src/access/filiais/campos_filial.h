#pragma once

#include <QByteArray>
#include <QDate>
#include <QLatin1String>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// One special tax regime of a branch as the register lists it before the
// save: Index is its REGIMEESPECIAL ID (a fresh one for a regime not yet
// stored), CodTipo 0 "Outros" or 1 "Estorno de Crédito"; Status marks the
// row being altered.
struct TRegimeEspecialFilial {
    int Index = 0;
    QString Numero;
    QString Descricao;
    int CodTipo = 0;
    QDate DataIni;
    QDate DataFim;
    QString EmbasamentoFiscal;
    QString CodEmpresa;
    bool Status = false;
};

// A branch's main logo as the branch register holds it until the save: the
// image bytes (none when there is no image) and the name of the file it came
// from, or the marker "Imagem Removida" after a removal.
struct TLogoFilial {
    static inline const QString ImagemRemovida = QStringLiteral("Imagem Removida");
    std::optional<QByteArray> Imagem;
    QString Nome;
};

// The branch as the fields of the branch register hold it, each member named
// after its control: a text as typed (a masked field with its separators), a
// check box as checked or not, a list or a radio group by the index chosen
// (-1: none). Beside the values, the few facts of the screen that the
// register's rules read: its mode, the controls that are disabled, the one
// with the focus and whether the last key was Enter. The screen reads its
// controls into it, hands it to the rules and writes back what they changed.
struct TCamposFilial {
    // The register's mode: "I" include, "A" alter, "E" delete, "C" consult,
    // "P" a branch chosen in the search grid; empty when idle.
    QString Opcao;

    // "Dados Gerais".
    QString CodEmpresa;
    bool FilialAtiva = false;
    QString NomeEmpresa;
    QString RazaoSocial;
    QString CGC;
    bool UsarIPI = false;
    QString InscEst;
    QString CEP;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Estado;
    QString CodCidade;
    // The name the city list shows for the code.
    QString MostraCidade;
    QString MascaraCont;
    QString mail;
    QString Telefone;
    QString CNAE;
    int rgRegimeTribut = -1;
    int rgDetalheRegNormal = -1;
    int rgFormaApuracao = -1;
    bool ckbExcSublimite = false;
    QString SerieSintegra;
    QString SerieSintegraD;
    QString CFOPNotaSerieD;
    QString SerieNFSe;
    // The NF-e series checked in the series dialog, in list order.
    QStringList SeriesNFSe;
    TLogoFilial Logo;

    // "Complemento".
    QString RegistroJunta;
    QString RecIni;
    QString RecFim;
    QString LancIni;
    QString LancFim;
    QString FiscalIni;
    QString FiscalFim;
    QString InscMun;
    QString edtSiglaFil;
    QString Nire;
    QString edtFilialJava;
    QString CtaCtb;
    bool chkUtilizavaEcf = false;
    bool chkUtilizaDav = false;
    bool chkGeraRetencaoISS = false;
    bool chkIcmsIncideDifal = false;
    int cbExigibilidadeISS = -1;
    int CbIncentivoFiscal = -1;
    QString edtCadEspInssCei;
    QString edtSenhaISS;
    QString edtFraseISS;
    QString edtNomeSocio;
    QString edtCodTipoPes;
    int cmbMostraTipoPes = -1;
    QString edtCGCCPFSocio;
    QString edtCst;
    QString edtCsosn;
    QString edtDCTFPIS;
    QString edtDCTFCOFINS;

    // "Dados do contador".
    QString Contador;
    QString CpfContador;
    QString CnpjContador;
    QString EnderecoContador;
    QString NumEndContador;
    QString ComplEndContador;
    QString BairroContador;
    QString UFContador;
    QString CodCidadeContador;
    QString CepContador;
    QString FoneContador;
    QString FaxContador;
    QString EMailContador;
    QString edSequencialCRC;
    QString edCRC;
    QString edValidadeCRC;

    // "Regime Especial": the branch's whole list.
    QList<TRegimeEspecialFilial> RegimesEspeciais;

    // "Tributos".
    bool chkTransitoJulgado = false;
    int cbbOrigem = -1;
    // The process chosen in the list: its number as shown and its ID (-1: none).
    QString cmbProcesso;
    int IdProcesso = -1;
    QString edtNumProcesso;
    // The tax characteristic chosen (COD_TRIBUTARIO); -1 when none.
    int CodCaracteristicaTributaria = -1;

    // "Integração".
    QString CodCaps;
    QString edtClientIdCAPS;
    QString edtEmpresaEmissaoFiscalCAPS;
    QString edtUsuarioSmartTEF;
    QString edtSenhaSmartTEF;
    QString edtChaveSmartTEF;

    // How "Utiliza Pré-Venda" and "Utilizava Movanta NFC-e" stood when the
    // alteration began (an include counts the pre-sale as checked).
    bool UtilizaDavInicial = true;
    bool UtilizavaEcfInicial = false;

    // The facts of the screen the rules read.
    QSet<QString> Desligados;  // the disabled controls, by name
    QString Foco;              // the control with the focus
    bool UltimaTeclaEnter = false;
    bool MascaraContVisivel = true;     // the accounting mask can take the focus
    bool ListaCnaeVisivel = true;       // the main-CNAE list is shown
    bool ProcessoEmLista = true;        // the process is chosen in the list, not typed
    bool ISSDigital = false;            // the ISS Digital access is asked
    bool CFOPNotaSerieDVisivel = false; // the CFOP of the series "D" is shown

    bool Ligado(const char* Controle) const { return !Desligados.contains(QLatin1String(Controle)); }
    bool ComFoco(const char* Controle) const { return Foco == QLatin1String(Controle); }

    // The controls of each kind by name, in the order the register shows
    // them, with the member that holds each.
    template <class T>
    using TMapa = QList<QPair<QLatin1String, T TCamposFilial::*>>;
    static const TMapa<QString>& Textos();
    static const TMapa<bool>& Marcas();
    static const TMapa<int>& Escolhas();
    // The text of a text control by name; empty for any other name.
    QString Texto(const QString& Controle) const;
};

// One message a rule of the register asks to show: a warning (or an
// information), with its own caption when it has one, about a control
// (empty: none) which takes the focus after it and whose page comes forward
// unless Pagina is false.
struct TMensagemFilial {
    QString Texto;
    bool Informacao = false;
    QString Titulo;
    QString Campo;
    bool Pagina = true;
};

// What a rule of the branch register answers: passed or failed, the page it
// brings forward first (a page's name; empty: as it is), the messages in the
// order they are shown and the control that takes the focus at the end
// (empty: none). Its changes to the fields are made on the TCamposFilial it
// was given.
struct TChecagemFilial {
    bool Passou = true;
    QString Pagina;
    QList<TMensagemFilial> Mensagens;
    QString Foco;

    // A failure with a warning about the control.
    static TChecagemFilial Falha(const QString& Texto, const QString& Campo = {}, const QString& Pagina = {});
    // A failure with an information about the control.
    static TChecagemFilial FalhaInformada(const QString& Texto, const QString& Campo = {},
                                          const QString& Pagina = {});
    // Passed, moving the focus to the control.
    static TChecagemFilial Segue(const QString& Foco, const QString& Pagina = {});
    TChecagemFilial& Alerta(const QString& Texto, const QString& Campo = {});
    TChecagemFilial& Informa(const QString& Texto, const QString& Campo = {});
    // Another rule's answer after this one's: its messages follow, its
    // outcome, page and focus take over where it gives them.
    TChecagemFilial& Junta(const TChecagemFilial& Outra);
};
