/*
 * Converts between a CADUSUA row and the fields of the user register, guided by tables that pair
 * each field name with its column. NovoUsuario fills the fields for a new user and CamposDaLinha
 * fills them from a stored row; ColunasGravacao goes the other way and returns the column and
 * value pairs to write. All three walk the same tables and reach the values through maps keyed by
 * field name, so a name in a table must match the one used by whoever fills or reads those maps.
 * Nothing here touches the database.
 */
#include "access/cadastro_usuarios/campos_usuario.h"

#include "access/cadastro_usuarios/acessos_usuario.h"
#include "access/menu/niveis_acesso_menu.h"
#include "core/seguranca/hash_senha.h"

#include <cmath>

namespace camposUsuario {

namespace {

// Reads both kinds of mark column, text "S" and numeric 1, without being told which it has. Null,
// blank, "N", "0" and a small "s" all count as unchecked.
bool marcadoDe(const QVariant& Valor)
{
    const QString v = Valor.toString().trimmed();
    return v == QLatin1String("S") || v == QLatin1String("1");
}

QString numeroTexto(double Valor, int Casas)
{
    return QString::number(Valor, 'f', Casas);
}

}  // namespace

// An entry added here is loaded and saved without further code, so its column has to exist in
// CADUSUA. Some names are also spelled out below: chkImpOutrasFiliais in NovoUsuario, chHabilitado
// in CamposDaLinha, and CBAutorizaSolicitacao in ColunasGravacao, which also singles out the
// columns AUTORIZADIRETA and ATIVO. Renaming one of these in the table alone would silently
// disable its special case.
const QList<TMarca>& Marcas()
{
    static const QList<TMarca> m{
        {"CBAutorizaOC", "Autoriza O.C´s", "AUTORIZAOC", false, false},
        {"CBAutorizaSolicitacao", "Autoriza Solicitação", "AUTORIZASOLIC", false, false},
        {"CBAutorizacaoDireta", "Solicitações feitas por este usuário viram cotações autorizadas", "AUTORIZADIRETA",
         false, false},
        {"cbLiberaTroca", "Autoriza Liberação de Troca", "LIBERATROCA", false, false},
        {"cbAutorizaDesconto", "Autoriza Desconto", "USUARIOSDESCLIQ", false, false},
        {"ckAutorizaLimCli", "Autoriza Limite de Crédito (Cliente)", "AUTORIZALIMCLI", false, false},
        {"cbPodeBaixarCheque", "Pode Baixar Cheque", "PODEBAIXARCHEQUE", false, false},
        {"cbPodeEstornarCheque", "Pode Estornar Cheque", "PODEESTORNARCHEQUE", false, false},
        {"ckAlteraDescProd", "Altera Descrição Produto no Orçamento/NF", "ALTERADESCPRODORC", false, true},
        {"chkAlteraVoid", "Pode Alterar Serial", "PODEALTERARNUMERODOVOID", false, false},
        {"CkImprimeVendaaPrazo", "Permite imprimir vendas a prazo no relatório de fechamento de caixa",
         "IMPRIMEVENDAAPRAZO", false, true},
        {"chHabilitado", "Ativo", "ATIVO", false, false},
        {"ckGerente", "É Gerente", "GERENTE", false, false},
        {"chbAprovaConfOc", "Aprova Conferência de OC's", "APROVACONFERENCIAOC", true, false},
        {"ChkAlteraExcluiCliente", "Não altera e nem exclui clientes", "NAOALTERAOUEXCLUI", false, false},
        {"chkUtilizaPipedrive", "Utiliza o Pipedrive", "UTILIZAPIPEDRIVE", true, false},
        {"ChkHabilitaPrecodeCusto",
         "Habilitar opção Mostrar Preço de Custo no relatório de Ordem de Produção", "HABILITAPRECODECUSTOORDPROD",
         true, false},
        {"chkCancFaturamentoAposPrazo", "Cancela faturamento após bloqueio por prazo. ",
         "CANCELAFATURAMENTOAPOSPRAZO", true, false},
        {"chkAtualizaPrecoCustoVendaManual", "Configura Preços de Custo e Venda Manualmente (Cad. Produtos)",
         "ALTERAPRECOCUSTOVENDAMANUAL", true, false},
        {"chkBaixaNegativacaoCliente", "Baixa negativação de cliente", "BAIXANEGATIVACAOCLIENTE", true, false},
        {"chkImpOutrasFiliais", "Imprime relatórios de vendas de outras filiais", "IMPRIMERELOUTRASFILIAIS", true,
         false},
        {"chkExibeStatusStowbay", "Exibe Status Stowbay", "EXIBE_STATUS_STOWBAY", true, false},
        {"chkAgendaEnvioXML", "Agendar Envio de XML", "AGENDAENVIOXML", true, false},
    };
    return m;
}

// The number closing each entry is the longest text saved; ColunasGravacao cuts the rest, so a
// NOME of 45 characters keeps its first 40.
const QList<TTexto>& Textos()
{
    static const QList<TTexto> t{
        {"Nome", "Nome", "NOME", 40},           {"Lotacao", "Lotação", "LOTACAO", 30},
        {"Cargo", "Cargo", "CARGO", 30},        {"RE", "RE", "RE", 20},
        {"Departamento", "Depart.", "DEPARTAMENTO", 20}, {"Impressora", "Impres.", "IMPRESSORA", 20},
        {"Ramal", "Ramal", "RAMAL", 20},        {"Equipamento", "Equipamento", "EQUIPAMENTO", 20},
    };
    return t;
}

// The closing flag marks whole numbers, which are shown without decimals and cut to an integer
// when saved; the others are saved with two decimals.
const QList<TNumero>& Numeros()
{
    static const QList<TNumero> n{
        {"PercDescMax", "% Desc. Max. Finalização Orc/Pré-venda", "PERCDESCMAX", false},
        {"PercDescMaxCart", "% Desc. Max. Cartão Orc.", "PERCDESCMAXCART", false},
        {"PrazoMedioMax", "Prazo Médio Max. Orc.", "PRAZOMEDIOMAX", true},
        {"MaxDescLiq", "% Desc. Max. Liquidação Individual/Agrupamentos/Checkout", "PERCMAXDESCLIQ", false},
        {"edtPercMaxDescontoCheckout", "% Máximo Desconto (Checkout)", "PERCMAXDESCCHECKOUT", false},
        {"TempoOcioso", "Tempo Ocioso (Min)", "TEMPOOCIOSO", true},
    };
    return n;
}

// The number is the width the code is zero-filled to on saving, so it has to agree with how the
// codes are stored in the tables they refer to.
const QList<TCodigo>& Codigos()
{
    static const QList<TCodigo> c{
        {"CodVendedor", "CODVENDEDOR", 4, "Código Vendedor não cadastrado.", false, true},
        {"CodEmpresa", "CODEMPRESA", 2, "Filial não cadastrada.", true, false},
        {"CodComprador", "CODCOMPRADOR", 3, "Comprador não cadastrado.", false, true},
        {"CodPerfilCE", "CODPERFILCE", 4, "Perfil de controle de entregas não cadastrado.", true, false},
    };
    return c;
}

// The chosen codes are kept in the Listas map by column name, not by button name as in the other
// tables, so two lists must not share a column.
const QList<TListaAutorizacao>& ListasAutorizacao()
{
    static const QList<TListaAutorizacao> l{
        // Table, code and filter of the operation types come from the parameters.
        {"btCodOpercAutorizados", "Tipos de Operação Pré-venda", "Tipos de Operação PDV", "CODOPERCAUTORIZADOS",
         nullptr, nullptr, nullptr, "Seleção de Tipos de Operação", ""},
        {"BtnTpVendas", "Tipos de Venda PDV", "Tipos de Venda PDV", "TPVENDAAUTORIZADOS", "TipoVenda", "CodTVenda",
         " Ativo = 1 ", "Seleção de Tipos de Venda", ""},
        {"BtnTpVendaOrc", "Tipos de Venda Orçamento", "Tipos de Venda PDV", "TPVENDAAUTORIZADOSORC", "TipoVenda",
         "CodTVenda", " Ativo = 1 ", "Seleção de Tipos de Venda Orçamento", ""},
        {"btnTpVendaCkt", "Tipos de Venda Checkout", "Tipos de Venda PDV", "TPVENDAAUTCHECKOUT", "TipoVenda",
         "CodTVenda", " Ativo = 1 ", "Seleção de Tipos de Venda", ""},
        {"btnTpLancaBanc", "Tipos de lançamento bancário", "Tipos de Operação PDV", "TPLANCBANCARIO", "TIPOLAN",
         "Codigo", "1 = 1", "Tipo de Lançamento bancário", "InfoTpLancaBanc"},
    };
    return l;
}

parametros::TListaOperacoes OrigemDaLista(const TListaAutorizacao& Lista)
{
    // A null table is the sign that the source is not fixed here, and has to be tested before the
    // names are turned into strings.
    if (!Lista.Tabela)
        return parametros::OperacoesPreVenda();
    return {QLatin1String(Lista.Tabela), QLatin1String(Lista.Codigo), QString::fromUtf8(Lista.Filtro)};
}

// Fills with zeros on the left: "7" with size 4 becomes "0007". Blank text stays blank, so that no
// code is not turned into "0000", and text longer than the size is not cut.
QString CodigoCompleto(const QString& Texto, int Tamanho)
{
    const QString t = Texto.trimmed();
    return t.isEmpty() ? t : t.rightJustified(Tamanho, QLatin1Char('0'));
}

// Takes a comma or a point as the decimal mark: "12,5" gives 12.5. The text is copied because
// replace works in place. Thousands marks are not understood: "1.234,5" becomes "1.234.5", which
// is no number and gives 0, as blank text does.
double NumeroDe(const QString& Texto)
{
    return QString(Texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

// Sets only the marks, the numbers and the date choice; texts, codes and lists keep what Campos
// already holds, so it suits a Campos that was just cleared.
void NovoUsuario(TCamposUsuario& Campos)
{
    // This mark is left as it was; when the map has no entry for it, ColunasGravacao reads it as
    // unchecked.
    for (const TMarca& m : Marcas())
        if (QLatin1String(m.Nome) != QLatin1String("chkImpOutrasFiliais"))
            Campos.Marcas.insert(QLatin1String(m.Nome), m.NovoMarcado);
    for (const TNumero& n : Numeros())
        Campos.Textos.insert(QLatin1String(n.Nome), QStringLiteral("0"));
    // 1 stands for "N" and 0 for "S" in PODEMEXERDATA, the reverse of what the number suggests.
    Campos.MudarData = 1;
}

// Fills Campos from a row keyed by upper-case column name, as LeUsuario gives it. A column absent
// from the row reads as empty, zero or unchecked and raises no error. Modo and Senha are not set
// here.
void CamposDaLinha(const QVariantMap& Linha, TCamposUsuario& Campos)
{
    auto valor = [&](const char* Coluna) { return Linha.value(QLatin1String(Coluna)); };
    auto texto = [&](const char* Coluna) { return valor(Coluna).toString().trimmed(); };
    TCamposUsuario& c = Campos;
    c.Usuario = texto("USUARIO");
    c.HashGuardado = texto("SENHA");
    // The register holds the stored hash, not a typed password. While this stays true,
    // ColunasGravacao writes HashGuardado back; whoever takes in a new password has to set it to
    // false along with Senha.
    c.SenhaMantida = true;
    for (const TTexto& t : Textos())
        c.Textos.insert(QLatin1String(t.Nome), texto(t.Coluna));
    for (const TMarca& m : Marcas())
        c.Marcas.insert(QLatin1String(m.Nome), marcadoDe(valor(m.Coluna)));
    // Runs after the loop to replace its result: an existing ATIVO counts as active unless it is
    // "N", so a null or blank value is active here, where marcadoDe would say unchecked.
    if (Linha.contains(QStringLiteral("ATIVO")))
        c.Marcas.insert(QStringLiteral("chHabilitado"), texto("ATIVO") != QLatin1String("N"));
    for (const TNumero& n : Numeros()) {
        // The checkout discount is shown without decimals, the other non-integer fields with two:
        // 7.5 appears as "7.50".
        const int casas = QLatin1String(n.Nome) == QLatin1String("edtPercMaxDescontoCheckout") ? 0 : 2;
        c.Textos.insert(QLatin1String(n.Nome), n.Inteiro ? QString::number(valor(n.Coluna).toInt())
                                                         : numeroTexto(valor(n.Coluna).toDouble(), casas));
    }
    c.MudarData = texto("PODEMEXERDATA") == QLatin1String("S") ? 0 : 1;
    const QString tipos = texto("TIPOSPEDIDOCANCELA");
    // The text is a list such as "51/55/"; only whether each type appears in it matters.
    c.Tipo51 = tipos.contains(QLatin1String("51"));
    c.Tipo55 = tipos.contains(QLatin1String("55"));
    for (const TCodigo& codigo : Codigos())
        c.Textos.insert(QLatin1String(codigo.Nome), texto(codigo.Coluna));
    for (const TListaAutorizacao& l : ListasAutorizacao())
        c.Listas.insert(QLatin1String(l.Coluna), texto(l.Coluna));
    c.Listas.insert(QStringLiteral("PRECOSAALTERAR"), texto("PRECOSAALTERAR"));
    c.Digitais = {valor("DIGITAL1").toString(), valor("DIGITAL2").toString(), valor("DIGITAL3").toString()};
    c.CodigoCartao = valor("CODIGOALEATORIO").toInt();
    // Repeats the mark ChkAlteraExcluiCliente as a field of its own. Saving takes the column from
    // the mark, so changing only this field has no effect on the row.
    c.NaoAlteraCliente = marcadoDe(valor("NAOALTERAOUEXCLUI"));
    // Any ALFA other than the full-access marker, blank included, is read as full access by
    // module. The other way round, saving writes blank for whatever is not full access.
    c.TipoAcesso = texto("ALFA") == QLatin1String(TNiveisAcessoMenu::MarcadorAcessoTotal)
                       ? acessosUsuario::AcessoTotal
                       : acessosUsuario::AcessoTotalModulo;
}

// Builds the values without writing them; the login is not among them and has to be given
// separately. TemAtivo says whether the table has the ATIVO column and UtilizaControleEntrega
// whether the delivery profile is in use. A column left out keeps its stored value on an update.
TColunas ColunasGravacao(const TCamposUsuario& Campos, bool TemAtivo, bool UtilizaControleEntrega)
{
    const TCamposUsuario& f = Campos;
    TColunas c;
    auto sn = [](bool v) { return QVariant(v ? QStringLiteral("S") : QStringLiteral("N")); };
    // A kept password must not pass through the hash again, or the stored hash would itself be
    // hashed and the login would stop matching. A new one is hashed just as it stands in Senha,
    // with no change of case here.
    c.append({QStringLiteral("SENHA"), f.SenhaMantida ? f.HashGuardado : senha::gerarHashSenha(f.Senha)});
    for (const TTexto& t : Textos())
        c.append({QLatin1String(t.Coluna), f.Textos.value(QLatin1String(t.Nome)).left(t.Tamanho)});
    for (const TMarca& m : Marcas()) {
        const QString coluna = QLatin1String(m.Coluna);
        bool v = f.Marcas.value(QLatin1String(m.Nome));
        // Direct authorisation counts only together with the authorisation of requests: with the
        // first checked and the second not, "N" is saved.
        if (coluna == QLatin1String("AUTORIZADIRETA"))
            v = v && f.Marcas.value(QStringLiteral("CBAutorizaSolicitacao"));
        // Naming a column the table does not have would make the whole write fail.
        if (coluna == QLatin1String("ATIVO") && !TemAtivo)
            continue;
        c.append({coluna, m.Numerico ? QVariant(v ? 1 : 0) : sn(v)});
    }
    c.append({QStringLiteral("PODEMEXERDATA"), sn(f.MudarData == 0)});
    for (const TCodigo& codigo : Codigos()) {
        // Without delivery control the profile is skipped rather than blanked, so a code stored
        // earlier survives.
        if (QLatin1String(codigo.Nome) == QLatin1String("CodPerfilCE") && !UtilizaControleEntrega)
            continue;
        c.append({QLatin1String(codigo.Coluna), CodigoCompleto(f.Textos.value(QLatin1String(codigo.Nome)),
                                                               codigo.Tamanho)});
    }
    for (const TNumero& n : Numeros()) {
        const double v = NumeroDe(f.Textos.value(QLatin1String(n.Nome)));
        // Whole numbers drop their fraction, "30,9" giving 30; the others are rounded to two
        // places, "7,126" going through 712.6 and 713 to 7.13.
        c.append({QLatin1String(n.Coluna),
                  n.Inteiro ? QVariant(static_cast<int>(std::trunc(v))) : QVariant(std::round(v * 100) / 100)});
    }
    QString tipos;
    if (f.Tipo51)
        tipos += QStringLiteral("51/");
    if (f.Tipo55)
        tipos += QStringLiteral("55/");
    c.append({QStringLiteral("TIPOSPEDIDOCANCELA"), tipos});
    c.append({QStringLiteral("ALFA"), f.TipoAcesso == acessosUsuario::AcessoTotal
                                          ? QString::fromLatin1(TNiveisAcessoMenu::MarcadorAcessoTotal)
                                          : QString()});
    for (const TListaAutorizacao& l : ListasAutorizacao())
        c.append({QLatin1String(l.Coluna), f.Listas.value(QLatin1String(l.Coluna))});
    c.append({QStringLiteral("PRECOSAALTERAR"), f.Listas.value(QStringLiteral("PRECOSAALTERAR"))});
    // value() gives an empty text when Digitais has fewer than three entries, so a missing print
    // is saved as blank.
    c.append({QStringLiteral("DIGITAL1"), f.Digitais.value(0)});
    c.append({QStringLiteral("DIGITAL2"), f.Digitais.value(1)});
    c.append({QStringLiteral("DIGITAL3"), f.Digitais.value(2)});
    c.append({QStringLiteral("CODIGOALEATORIO"), f.CodigoCartao});
    // Set only for a new user, so that later alterations leave the stored permission alone.
    if (f.Modo == QLatin1String("I"))
        c.append({QStringLiteral("PERMISSAOABAPRECO"), 1});
    return c;
}

}  // namespace camposUsuario
