#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include "registers/partners/consultas_transportadoras.h"

class IVisaoCadTrans;
struct TEstadoCadTrans;

// The checks of the carrier register's fields, each run when the field is
// left with Enter and again, in a fixed order, by OK; the key filters; the
// characters that break the XML files; and the link with a supplier. True:
// accepted. A refusal tells the user why and puts the focus back on the
// field. Nothing here writes to the database.
class TChecagensCadTrans {
public:
    TChecagensCadTrans(IVisaoCadTrans& Visao, TEstadoCadTrans& Estado, TConsultasTransportadoras& Consultas);

    // The settings "S": an empty or invalid CNPJ/CPF, or state
    // registration, is refused rather than only warned about.
    bool BloqueiaCgcCpf = false;
    bool BloqueiaInscEst = false;

    // --- Characters that break the XML files
    // A double quote, apostrophe, "<" or ">" typed: told, and true (the key
    // is dropped).
    static bool FCaracterInvalido(QChar Tecla);
    // Whether the text holds a tab, vertical tab, double quote, apostrophe,
    // "<" or ">"; told under the field's caption.
    static bool FTemCaracterInvalido(const QString& Texto, const QString& Rotulo);
    // The key as the field takes it (upper-cased where the field is); a
    // null character drops it.
    static QChar FiltroTecla(const QString& Controle, QChar Tecla);

    bool NomeExit2();
    bool EnderecoExit2();
    bool FValidaBairro();
    bool FValidaContato();
    bool FValidaLocalAtuacao();

    // --- State and city
    bool EstadoExit2();
    // The city list restricted to the state's cities (every city when the
    // state is empty); the list shows the city of the code on screen.
    void FiltraCidades(const QString& Estado);
    void PosicionaCidade();
    const QList<TCidadeTransportadora>& Cidades() const { return cidades_; }
    // Entering the city code or (Lista) the city list: the state must be
    // there first; the list entered with Enter and no code drops down.
    void CodCidadeEnter(bool Lista = false);
    void CodCidadeExit();
    bool CodCidadeExit2();
    // A city chosen in the list (by its index).
    void MostraCidadeCloseUp(int Indice);

    // --- Person type and CNPJ/CPF
    void TipoPessoaChange();
    bool TipoPessoaExit2();
    // A choice in the person-type list (0 "Física", 1 "Jurídica").
    void MostraTipoPesClick(int Indice);
    void MascaraDocumento(bool Juridica);
    bool CGCCPFExit2();

    bool InscEstExit2();

    static bool FEmailValido(const QString& Email);
    bool FValidaEmail();
    bool FValidaPlaca();

    // --- Supplier link
    void CadFornecedorClick();
    void CodEmForneceChange();
    bool CodEmForneceExit2();
    static void BtObsFornecedorClick();

    // Phone and fax: digits while typed, the usual layout once left.
    void FoneEnter(const QString& Controle);
    void FoneExit(const QString& Controle);

private:
    bool textoLivre(const QString& Controle, const QString& Rotulo);
    bool emBranco(const QString& Controle) const;
    void recusa(const QString& Controle, bool Limpa);

    IVisaoCadTrans& visao_;
    TEstadoCadTrans& estado_;
    TConsultasTransportadoras& consultas_;
    QList<TCidadeTransportadora> cidades_;
    QString estadoCidades_;
    bool cidadesLidas_ = false;
};
