/*
 * Checks the data of a fiscal document and marks its row as waiting for synchronisation. The
 * setters trim a value, throw if it breaks a rule and store it only afterwards, so a refused value
 * leaves the field as it was. Several rules depend on TipoNFe and TipoSincNFe, which therefore
 * have to be set before the other fields. AdicionaFilaSincronizacao runs the key checks again
 * through Validar, then passes the keys and the column to the DAO of the kind.
 */
#include "nfe/sync/disponibiliza_nfe.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"

namespace {

[[noreturn]] void recusarDadoSinc(const QString& Texto)
{
    throw Exception(Texto);
}

// Returns the trimmed text or throws: Branco for a blank one, Errado for a wrong length. A Tamanho
// of 0 turns the length check off. With Tamanho 2, " 01 " gives "01" and "1" is refused.
QString exigirTextoSinc(const QString& Valor, const QString& Branco, int Tamanho, const QString& Errado)
{
    const QString v = Valor.trimmed();
    if (v.isEmpty())
        recusarDadoSinc(Branco);
    if (Tamanho > 0 && v.size() != Tamanho)
        recusarDadoSinc(Errado);
    return v;
}

}  // namespace

void TLoginSinc::SetCNPJ(const QString& Valor)
{
    // Only the length is checked, after trimming. A CNPJ written with its usual punctuation has 18
    // characters and is refused.
    cnpj_ = exigirTextoSinc(Valor, QStringLiteral("O CNPJ do emissor não pode ficar em branco!"), 14,
                            QStringLiteral("O CNPJ do emissor deve possuir 14 caracteres!"));
}

void TLoginSinc::SetDataMov(const QDate& Valor)
{
    if (!Valor.isValid())
        recusarDadoSinc(QStringLiteral("A data de movimentação não pode ficar em branco!"));
    dataMov_ = Valor;
}

void TLoginSinc::SetSenhaAcesso(const QString& Valor)
{
    senha_ = exigirTextoSinc(Valor, QStringLiteral("A senha de acesso não pode ficar em branco!"), 0, {});
}

// Also puts the kind back to an NF-e issue in homologation, so a record reused for another kind
// needs its type fields set again before its values.
void TDadosNFe::Limpar()
{
    TipoAmbiente = taHOMOLOGACAO;
    TipoNFe = tpNFe;
    TipoSincNFe = tsEMISSAO;
    codEmpresa_.clear();
    numNF_.clear();
    serie_.clear();
    numeroNFSe_.clear();
    chave_.clear();
    xml_.clear();
    XML_CANCELAMENTO.clear();
    dataEmissao_ = QDate();
}

QString TDadosNFe::DescricaoTipo() const
{
    return TipoNFe == tpNFSe ? QStringLiteral("NFS-e") : QStringLiteral("NF-e");
}

void TDadosNFe::SetCodEmpresa(const QString& Valor)
{
    codEmpresa_ = exigirTextoSinc(Valor, QStringLiteral("O código da empresa da NF não pode ficar em branco!"), 2,
                                  QStringLiteral("O código da empresa da NF deve possuir 2 caracteres!"));
}

void TDadosNFe::SetNumNF(const QString& Valor)
{
    numNF_ = exigirTextoSinc(Valor, QStringLiteral("O número da NF não pode ficar em branco!"), 8,
                             QStringLiteral("O número da NF deve possuir 8 caracteres!"));
}

void TDadosNFe::SetSerie(const QString& Valor)
{
    const QString v = exigirTextoSinc(Valor, QStringLiteral("A série da NF não pode ficar em branco!"), 0, {});
    // The range is tested on the text as given: "10" passes, "9" is too short and "80" is out of
    // range. Accepted values have no leading zero, so they pass again unchanged when Validar
    // repeats the check.
    if (TipoNFe == tpNFCe) {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (v.size() != 2 || !ok || n < 10 || n > 79)
            recusarDadoSinc(QStringLiteral("A série da NFC-e deve possuir 2 caracteres entre 10 e 79!"));
    }
    // Every NF-e series of the layout (1 to 999) is taken: the queue must
    // never refuse a note whose authorisation it joins.
    bool numero = false;
    // Drops leading zeros, so "001" and "1" are stored alike as "1"; a series that isn't a number
    // is kept as text.
    const int n = v.toInt(&numero);
    serie_ = numero ? QString::number(n) : v;
}

void TDadosNFe::SetDataEmissao(const QDate& Valor)
{
    if (!Valor.isValid())
        recusarDadoSinc(QStringLiteral("A data de emissão não pode ficar em branco!"));
    dataEmissao_ = Valor;
}

void TDadosNFe::SetNumeroNFSe(const QString& Valor)
{
    const QString v = Valor.trimmed();
    // The number is demanded only for the issue of an NFS-e; in other cases any text, even a blank
    // one, is stored.
    if (TipoNFe == tpNFSe && TipoSincNFe == tsEMISSAO) {
        if (v.isEmpty())
            recusarDadoSinc(QStringLiteral("O número da NFS-e não pode ficar em branco!"));
        if (v.size() > 15)
            recusarDadoSinc(QStringLiteral("O número da NFS-e não pode conter mais de 15 caracteres!"));
    }
    numeroNFSe_ = v;
}

void TDadosNFe::SetChave(const QString& Valor)
{
    const QString v = Valor.trimmed();
    // A cancellation may come without a key, and its length isn't checked. Otherwise 44 is an
    // upper limit, not an exact size, which leaves room for the shorter verification code of an
    // NFS-e.
    if (TipoSincNFe != tsCANCELAMENTO) {
        if (v.isEmpty())
            recusarDadoSinc(QStringLiteral("A chave da ") + DescricaoTipo() + QStringLiteral(" não pode ficar em branco!"));
        if (v.size() > 44)
            recusarDadoSinc(QStringLiteral("A chave da ") + DescricaoTipo() +
                            QStringLiteral(" não pode conter mais de 44 caracteres!"));
    }
    chave_ = v;
}

void TDadosNFe::SetXML(const QString& Valor)
{
    const QString v = Valor.trimmed();
    if (TipoSincNFe != tsCANCELAMENTO && v.isEmpty())
        recusarDadoSinc(QStringLiteral("O XML do tipo de sincronização da ") + DescricaoTipo() +
                        QStringLiteral(" não pode ficar em branco!"));
    xml_ = v;
}

// Feeds each field back through its own setter, so the rules apply to the current TipoNFe and
// TipoSincNFe even if these changed after the value was set. A series "1" stored for an NF-e is
// refused once the kind is tpNFCe. The answer is true or an exception, never false.
bool TDadosNFe::Validar(bool SomenteChaves)
{
    SetCodEmpresa(codEmpresa_);
    SetNumNF(numNF_);
    SetSerie(serie_);
    if (!SomenteChaves) {
        SetDataEmissao(dataEmissao_);
        SetNumeroNFSe(numeroNFSe_);
        SetChave(chave_);
        SetXML(xml_);
    }
    return true;
}

void TClassDisponibilizaNFeWSQVD::AdicionaFilaSincronizacao(TDadosNFe& Dados, bool TransacaoPropria)
{
    // The cast is unchecked: the object must have been built with a TSQLConnection.
    auto* conexao = static_cast<TSQLConnection*>(conexao_);
    try {
        // Only branch, number and series identify the row, so a caller that just queues a document
        // needn't fill in date, key or XML.
        Dados.Validar(true);
        if (TransacaoPropria)
            PIniciaTransacao(conexao, 1);
        const QString coluna =
            Dados.TipoSincNFe == tsEMISSAO ? QStringLiteral("SINCEMISSAO") : QStringLiteral("SINCCANCELAMENTO");
        // GetSerie has no leading zeros, while complement rows can hold the padded form. The NF-e
        // and NFC-e DAOs get both, so "1" travels as "01" and "1".
        const QString serie2 = TFuncoes::PreencherZerosEsquerda(Dados.GetSerie(), 2);
        // The row as stored: the series padded (NF-e, NFC-e) or not (NFS-e).
        switch (Dados.TipoNFe) {
        case tpNFe:
            TComplnfeDao(conexao).MarcaSincronizacao(Dados.GetCodEmpresa(), Dados.GetNumNF(), serie2, Dados.GetSerie(),
                                                     coluna);
            break;
        case tpNFCe:
            TComplnfceDao(conexao).MarcaSincronizacao(Dados.GetCodEmpresa(), Dados.GetNumNF(), serie2,
                                                      Dados.GetSerie(), coluna);
            break;
        case tpNFSe:
            TLoteNfseDao(conexao).MarcaSincronizacao(Dados.GetCodEmpresa(), Dados.GetNumNF(), Dados.GetSerie(),
                                                     Dados.GetSerie(), coluna);
            break;
        // No table belongs to this kind: nothing is marked and the call ends normally.
        case tpNulo:
            break;
        }
        if (TransacaoPropria)
            PConfirmaTransacao(conexao, 1);
    } catch (const std::exception& e) {
        // A transaction of the caller is left untouched here; the exception below tells the caller
        // to decide about it.
        if (TransacaoPropria)
            PCancelaTransacao(conexao, 1);
        throw Exception(QStringLiteral("Ao adicionar a ") + Dados.DescricaoTipo() +
                        QStringLiteral(" na fila de sincronização com o webservice, o seguinte erro foi encontrado:"
                                       "\r\r") +
                        MensagemDe(e));
    }
}
