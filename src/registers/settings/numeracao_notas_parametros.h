#pragma once

#include <QChar>
#include <QString>
#include <optional>

class IVisaoNumeracaoNotas;
class TSQLConnection;

// The invoice numbers of the billing parameters: the logged branch's
// NUMERNF row (single series, service and series D) and the generator
// G_NUMNF, read at load, checked as their fields are left and stored by the
// screen's save.
//
// The single-series number may move 5 either way from the number last
// accepted without a password; a larger jump asks for the release password
// of the movement date. Below the highest series "U" invoice of the branch
// it is refused to ordinary users; "MESTRE" and "ADMIN" are only kept from
// a number whose next invoice already exists. The user, the branch and the
// movement date are the session's.
class TNumeracaoNotasParametros {
public:
    TNumeracaoNotasParametros(IVisaoNumeracaoNotas& Visao, TSQLConnection* Conexao);

    // Shows the branch's numbers ("0" without a row); with the generator
    // mode on (PARATLM.UsarGeneratorNumNF "S") the single-series number is
    // the generator's current value, remembered for the save's audit row.
    // The series-D field is shown only when NUMERNF has that column.
    void Carregar(bool UsarGeradorNumNF);
    // Remembers the single-series and service numbers as now shown: the
    // references of the free margin.
    void FormShow();

    // Whether a key typed in a number field is kept (the minus key is not).
    static bool AceitaTecla(QChar Tecla) { return Tecla != u'-'; }

    // Leaving "Número NF Única" by any means, the focus going to Destino
    // (nothing is checked when it goes to "&Sair"). True when the number
    // stays; a refused one is replaced by the number last accepted.
    bool ENumerNfExit(const QString& Destino = {});
    // Leaving "Número NF Serviço": true when the number stays.
    bool EdServicoExit();
    // Leaving "Número NF Série D": true when the number stays; a refused
    // one leaves the field empty and focused.
    bool ENumerNFDExit();

    // The numbers' checks of "&Ok": each field must hold an integer (the
    // series-D one only while shown). False after the message, the field
    // focused.
    bool ConfereParaGravar();
    // Writes the branch's row on Conexao, inside the caller's transaction
    // (edited, or appended for the logged branch).
    void GravarNumeracao(TSQLConnection* Conexao);
    // Sets G_NUMNF to the single-series number, after the audit row of the
    // change when the generator mode was on at load and the number moved
    // ("Old:120;New:150;Dif:30"). The last statement before the caller's
    // commit; when the commit fails, the caller calls RestaurarGerador.
    void DefinirGerador(TSQLConnection* Conexao);
    // Puts G_NUMNF back to the value it had at load, on the connection the
    // screen loaded with (after a failed commit, outside any transaction).
    void RestaurarGerador();

    int NumeroLembrado() const { return lembrado_; }
    int GeradorCarregado() const { return geradorModo_; }

private:
    bool usuarioMestre() const;
    bool liberaAlteracao(const QString& Campo, int Referencia, int Numero, const QString& TituloPergunta,
                         const QString& TituloSenha, const QString& TextoSenhaErrada, bool FocaSair);
    std::optional<int> inteiro(const QString& Campo) const;

    IVisaoNumeracaoNotas& visao_;
    TSQLConnection* conexao_;
    int lembrado_ = 0;        // the single-series number last accepted
    int servicoInicial_ = 0;  // the service number shown at start
    int geradorModo_ = 0;     // the generator read at load; 0 unless its mode is on
    int geradorLido_ = 0;     // the generator as it stood at load, to be put back
    bool temServico_ = false;
};
