/*
 * Runs the screen where a clerk releases a customer's registration, reading and writing its
 * controls by name through the view. FormActivate shows the user and date and opens the limit to
 * those entitled; CodClienteExit2 loads the customer and remembers its limit in LimiteCarregado;
 * BtOKClick repeats the checks and has gravar write everything in one transaction. The key
 * handlers keep UltimaTecla, which the exit handlers consult, so a field left without Enter is
 * checked only at OK. The limit field's enabled state carries the user's permission through to the
 * write.
 */
#include "registers/customers/liberacao_cadastro.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/cadusua.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/customers/consultas_clientes.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/mvinteg_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLibCadTabelaLiberacao = u"LIBERCAD"_s;
const QString kLibCadTabelaCliente = u"Cliente"_s;
const QString kLibCadTabelaComplemento = u"CompClie"_s;

// The limit as the field shows it: two decimals and the decimal comma.
QString libCadTextoLimite(double Valor)
{
    return QString::number(Valor, 'f', 2).replace(u'.', u',');
}

bool libCadIntegracaoLigada(TCustomConnection* Conexao)
{
    const auto paracad = ParametrosDaConexao(Conexao)->RetornaParacad();
    // Without a parameter record the integration counts as off.
    return paracad && paracad->GetUsarinteg().trimmed() == u"S"_s;
}

}  // namespace

TLiberacaoCadastro::TLiberacaoCadastro(IVisaoLibCad& Visao, TCustomConnection* Conexao)
    : liberacao_(Visao), conexao_(Conexao)
{
}

QString TLiberacaoCadastro::codigo() const
{
    return liberacao_.Texto(u"CodCliente"_s).trimmed();
}

double TLiberacaoCadastro::limiteDigitado() const
{
    // "1.234,56" is 1234.56; a text that is no number is 0.
    QString t = liberacao_.Texto(u"edtLimiteCredito"_s).trimmed();
    // The dots have to go before the comma becomes one: "1.234,56" turns into "1234,56" and then
    // "1234.56". A dot is thus taken as a thousands mark wherever it stands, so "12.50" reads as
    // 1250.
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

void TLiberacaoCadastro::FormActivate()
{
    TCadusua* usuario = TSessao::get()->RetornaUsuario();
    liberacao_.DefinirTexto(u"Usuario"_s, usuario->GetUsuario().trimmed());
    // gravar parses this text back with the same pattern to get the release day, so both formats
    // have to change together.
    liberacao_.DefinirTexto(u"Data"_s, TSessao::get()->RetornaDataMovimento().date().toString(u"dd/MM/yyyy"_s));
    const bool autoriza = usuario->GetAutorizalimcli().trimmed() == u"S"_s;
    liberacao_.Habilitar(u"lblLimiteCredito"_s, autoriza);
    // FValidaLimiteLiberacao and gravar test this enabled state instead of asking for the user's
    // right again.
    liberacao_.Habilitar(u"edtLimiteCredito"_s, autoriza);
}

void TLiberacaoCadastro::CodClienteExit()
{
    if (UltimaTecla == 13)
        CodClienteExit2();
}

bool TLiberacaoCadastro::CodClienteExit2()
{
    const QString foco = liberacao_.Focado();
    if (foco == u"BtSair"_s || foco == u"BtCancelar"_s)
        return true;
    if (codigo().isEmpty() && foco != u"MostraCliente"_s) {
        QString cod;
        QString nome;
        // A dismissed search and one that returns a blank code are treated alike: the focus goes
        // back to the code and the caller stops.
        if (!liberacao_.PesquisarCliente(cod, nome) || cod.trimmed().isEmpty()) {
            liberacao_.Focar(u"CodCliente"_s);
            return false;
        }
        liberacao_.DefinirTexto(u"CodCliente"_s, cod.trimmed());
        liberacao_.DefinirTexto(u"MostraCliente"_s, nome);
    }
    // The code is written back after FStrZero with width 8, so the field, the lookup and the code
    // that BtOKClick reads afterwards agree.
    const QString cod = FStrZero(codigo(), 8);
    liberacao_.DefinirTexto(u"CodCliente"_s, cod);
    const auto cliente = TClienteDao(conexao_).RetornaLinhaCliente(cod);
    if (!cliente) {
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado !"_s);
        liberacao_.Focar(u"CodCliente"_s);
        return false;
    }
    liberacao_.DefinirTexto(u"MostraCliente"_s, cliente->GetNome().trimmed());
    // With the focus on OK the clerk has already edited the fields; loading them again here would
    // overwrite those edits just before they are saved.
    if (foco != u"BtOK"_s) {
        liberacao_.DefinirTexto(u"CliBloqueado"_s, cliente->GetClibloqueado().trimmed() == u"S"_s ? u"S"_s : u"N"_s);
        LimiteCarregado = cliente->GetLimitecredito();
        liberacao_.DefinirTexto(u"edtLimiteCredito"_s, libCadTextoLimite(LimiteCarregado));
        if (const auto comp = TCompclieDao(conexao_).RetornaCompclie(cod)) {
            liberacao_.DefinirTexto(u"RefBancarias"_s, comp->GetRefbancarias());
            liberacao_.DefinirTexto(u"RefComerciais"_s, comp->GetRefcomerciais());
        }
        liberacao_.Focar(u"RefBancarias"_s);
    }
    return true;
}

bool TLiberacaoCadastro::FValidaLimiteLiberacao()
{
    if (!liberacao_.Habilitado(u"edtLimiteCredito"_s))
        return true;
    // Text that is no number reads as 0 and so passes; only a negative number is refused.
    if (limiteDigitado() < 0) {
        TMessageUtil::MostrarAlerta(u"Limite de crédito não pode ser menor que zero."_s);
        liberacao_.Focar(u"edtLimiteCredito"_s);
        liberacao_.DefinirTexto(u"edtLimiteCredito"_s, libCadTextoLimite(0.0));
        // Forgets the Enter, so that an exit handler running before the next key press does not
        // check again.
        UltimaTecla = 0;
        return false;
    }
    return true;
}

void TLiberacaoCadastro::edtLimiteCreditoExit()
{
    if (UltimaTecla == 13)
        FValidaLimiteLiberacao();
}

void TLiberacaoCadastro::BtOKClick()
{
    // The customer is checked first, and a failure there skips the limit check, so the clerk gets
    // one message at a time.
    if (!CodClienteExit2() || !FValidaLimiteLiberacao())
        return;
    const QString cod = codigo();
    // The customer, its complement and the journals are kept or undone
    // together; a failure reaches the screen's error message.
    conexao_->ExecutarEmTransacao([&] { gravar(cod); });
    // Reached only when the transaction did not throw; after a failure the typed data stays on the
    // screen.
    liberacao_.Clicar(u"BtCancelar"_s);
}

void TLiberacaoCadastro::gravar(const QString& CodCliente)
{
    const bool integracao = libCadIntegracaoLigada(conexao_);

    QHash<QString, QVariant> cliente{
        {u"CLIBLOQUEADO"_s, liberacao_.Texto(u"CliBloqueado"_s) == u"S"_s ? u"S"_s : u"N"_s}};
    // The limit column is left out of the update unless the field is enabled and its number
    // differs from the one loaded. Loaded 1000 and typed "1.500,00" compares 1500 with 1000, so
    // the change is logged and written.
    if (liberacao_.Habilitado(u"edtLimiteCredito"_s) && limiteDigitado() != LimiteCarregado) {
        PGravaLogLimite(CodCliente);
        cliente.insert(u"LIMITECREDITO"_s, limiteDigitado());
    }
    TClienteDao clientes(conexao_);
    clientes.AtualizaColunas(CodCliente, cliente);
    // Reads the row back from the database as the source of the integration record, so it has to
    // be called after the write it reports.
    const auto gravaMvInteg = [&](const QString& Tabela, const QString& Acao) {
        TSQLQuery origem(conexao_);
        if (Tabela == kLibCadTabelaCliente)
            clientes.AbreCliente(origem, CodCliente);
        else
            TConsultasClientes(conexao_).AbreComplemento(origem, CodCliente);
        TSQLQuery destino(conexao_);
        TMvintegDao::PreparaInsercaoQuatroCampos(destino);
        PGravaMvIntegDbx(Tabela, CodCliente, Acao, destino, origem);
    };
    if (integracao)
        gravaMvInteg(kLibCadTabelaCliente, u"A"_s);

    TCompclieDao complementos(conexao_);
    // Asked before GravaColunas, since afterwards the complement exists and a new one could no
    // longer be told apart.
    const bool novo = !complementos.RetornaCompclie(CodCliente);
    // A date that does not parse is stored as null instead of stopping the release.
    const QDate dia = QDate::fromString(liberacao_.Texto(u"Data"_s).trimmed(), u"dd/MM/yyyy"_s);
    complementos.GravaColunas(CodCliente, {
                                              {u"REFCOMERCIAIS"_s, liberacao_.Texto(u"RefComerciais"_s)},
                                              {u"REFBANCARIAS"_s, liberacao_.Texto(u"RefBancarias"_s)},
                                              {u"USUARIO"_s, liberacao_.Texto(u"Usuario"_s).trimmed().left(10)},
                                              {u"DATA_LIB"_s, dia.isValid() ? QVariant(dia) : QVariant()},
                                          });
    if (novo && integracao)
        gravaMvInteg(kLibCadTabelaComplemento, u"I"_s);

    TSQLQuery log(conexao_);
    PGravaMovLogDbx(kLibCadTabelaLiberacao, CodCliente, u"C"_s, log, QString());
    if (integracao)
        gravaMvInteg(kLibCadTabelaComplemento, u"I"_s);
}

void TLiberacaoCadastro::PGravaLogLimite(const QString& CodCliente)
{
    // Compares at two decimals, as the field shows them. A stored 1000.004 appears as "1000,00"
    // and reads back as 1000, which gravar sees as different, but no log row is made for a change
    // the clerk did not enter.
    if (FArredondaFormato(2, LimiteCarregado) == FArredondaFormato(2, limiteDigitado()))
        return;
    TSQLQuery log(conexao_);
    PGravaMovLogDbx(kLibCadTabelaCliente, CodCliente, u"C"_s, log,
                    u"Limite de credito alterado: "_s + QString::number(LimiteCarregado) + u" -> "_s
                        + liberacao_.Texto(u"edtLimiteCredito"_s));
}

void TLiberacaoCadastro::BtCancelarClick()
{
    for (const QString& c : {u"CodCliente"_s, u"MostraCliente"_s, u"RefBancarias"_s, u"RefComerciais"_s})
        liberacao_.DefinirTexto(c, QString());
    // The flag goes back to "N" and not to blank, as the screen uses just "S" and "N" for it.
    liberacao_.DefinirTexto(u"CliBloqueado"_s, u"N"_s);
    liberacao_.Focar(u"CodCliente"_s);
}

void TLiberacaoCadastro::BtSairClick()
{
    liberacao_.Fechar();
}
